#pragma once
// Asks the player, once per install, to allow notifications: after the first daily challenge
// played to its end. Either button goes on to the system's own question.
#include "engine/core/Component.h"

namespace glimbo {

class NotificationRequestPanel : public Component {
 public:
  static inline NotificationRequestPanel* Instance = nullptr;

  // Opens the panel after a daily challenge when it was never opened; true when it opened.
  bool CheckShouldOpenPanel(bool isDailyChallenge);
  void OpenPanel();
  void ClosePanel();
  void OkClicked();
  void CloseClicked();

 private:
  void AskAndClose();
};

}  // namespace glimbo

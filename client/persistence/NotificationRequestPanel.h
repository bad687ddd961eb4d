#pragma once
// Asks the player, once per install, to allow notifications: after the first daily challenge
// played to its end, once its result panel is closed (the request never covers the result).
// Either button goes on to the system's own question.
#include "engine/core/Component.h"

namespace glimbo {

class NotificationRequestPanel : public Component {
 public:
  static inline NotificationRequestPanel* Instance = nullptr;

  // After a daily challenge when the panel was never opened: true, and the panel opens when
  // the result panel is next closed.
  bool CheckShouldOpenPanel(bool isDailyChallenge);
  // The result panel tells when it closes. The request counts as made only once it opens.
  void ResultPanelClosed();
  void OpenPanel();
  void ClosePanel();
  void OkClicked();
  void CloseClicked();

 private:
  void AskAndClose();

  bool waitingForResultPanel = false;
};

}  // namespace glimbo

#pragma once
// The level menu: one button per word length, each showing the ladder's progress, what
// unlocks it, or that the language has no words of that length.
#include "engine/core/Component.h"

namespace glimbo {

class SingleplayerMenuManager : public Component {
 public:
  static inline SingleplayerMenuManager* Instance = nullptr;

  void OpenPanel();
  void ClosePanel();
  void BackClicked();
};

}  // namespace glimbo

#pragma once
// The way out of a panel by key: Escape closes the topmost open panel as its close control
// would, instead of reaching the screen under it (on the main menu Escape leaves the game).
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class PanelCloser : public Component {
 public:
  // What the panel's close control does.
  std::function<void()> close;

  ~PanelCloser() override;
  // Closes the open panel made last (a panel made later draws over those made before it);
  // false when no panel is open.
  static bool CloseTopmost();

 protected:
  void Awake() override;

 private:
  static inline std::vector<PanelCloser*> panels;
};

}  // namespace glimbo

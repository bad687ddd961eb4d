#pragma once
// The start of the app, once the registry is filled: counts the start, records the first
// calendar day of every language, opens the main menu (or the language choice on a first
// start) and offers the rating panel at the chosen start counts.
#include "engine/core/Component.h"

namespace glimbo {

class GameStartManager : public Component {
 public:
  static inline GameStartManager* Instance = nullptr;

  // Created after every other manager, so the screens it opens are ready.
  static constexpr int kCreationOrder = 100;
  int CreationOrder() const override { return kCreationOrder; }

 protected:
  void Awake() override;
};

}  // namespace glimbo

#pragma once
// Sets the play screen up for a game: one player alone, or (with the match screens) two.
#include "engine/core/Component.h"

namespace glimbo {

class GameContainerManager : public Component {
 public:
  static inline GameContainerManager* Instance = nullptr;

  void MakeReadyForSingleplayer();
};

}  // namespace glimbo

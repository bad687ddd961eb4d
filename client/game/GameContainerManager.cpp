#include "client/game/GameContainerManager.h"

#include "client/ui/SoundManager.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void GameContainerManager::MakeReadyForSingleplayer() {
  SoundManager::Instance->Play("board_ready");
  Object().Show();
}

}  // namespace glimbo

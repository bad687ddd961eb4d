#include "client/game/GameContainerManager.h"

#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void GameContainerManager::MakeReadyForSingleplayer() {
  SoundManager::Instance->Play(SoundNames::kBoardReady);
  Object().Show();
}

}  // namespace glimbo

/*
 * Shows and hides the level menu through its own scene object; going back hides it first and then
 * hands over to the main menu.
 */
#include "client/game/SingleplayerMenuManager.h"

#include "client/presentation/MainMenuManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void SingleplayerMenuManager::OpenPanel() { Object().Show(); }

void SingleplayerMenuManager::ClosePanel() { Object().Hide(); }

void SingleplayerMenuManager::BackClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  ClosePanel();
  MainMenuManager::Instance->GoBackToMenu();
}

}  // namespace glimbo

#include "client/presentation/MainMenuManager.h"

#include "client/game/SingleplayerMenuManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/game/ShareHelper.h"
#include "client/ui/ScreenUtils.h"
#include "client/ui/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace glimbo {

void MainMenuManager::Awake() {
  shareAppButton->Object().SetShown(PrefsManager::GetSessionCount() > 1);
  if (ScreenUtils::GetAspectRatio() > kLogoHiddenAboveAspect) mainMenuLogoContainer->Hide();
}

void MainMenuManager::OnShown() {
  dailyChallengeData.reset();
  UpdateLanguage();
}

void MainMenuManager::Update() {
  // Escape is the desktop's system back key: on the main menu it leaves the game.
  if (!gameContainer->IsShown() && Engine::Current().GetInput().GetKeyDown(Key::Escape)) MainMenuExitClicked();
}

void MainMenuManager::SingleplayerPlayClicked() {
  SoundManager::Instance->Play("button_tap");
  SingleplayerMenuManager::Instance->OpenPanel();
  Object().Hide();
}

void MainMenuManager::LanguageButtonClicked() {
  SoundManager::Instance->Play("button_tap");
  LanguageSelectionManager::Instance->OpenLanguageSelectionPanel();
}

void MainMenuManager::ShareAppClicked() {
  SoundManager::Instance->Play("button_tap");
  ShareHelper::ShareApp();
}

void MainMenuManager::MainMenuExitClicked() { Engine::Current().Quit(); }

void MainMenuManager::GameBackButtonClicked() {
  SoundManager::Instance->Play("button_tap");
  GoBackToMenu();
}

void MainMenuManager::GoBackToMenu() {
  Object().Show();
  gameContainer->Hide();
}

void MainMenuManager::Close() { Object().Hide(); }

void MainMenuManager::UpdateLanguage() {
  languageSelectionImage->SetPicture(
      LanguageReferences::Instance->GetLanguageShadowedSprite(PrefsManager::GetSelectedLanguage()).value_or(""));
}

}  // namespace glimbo

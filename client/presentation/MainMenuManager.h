#pragma once
// The main menu: the entry to the game modes, the language button, sharing the game, and
// leaving it. (The daily challenge card on it comes with the daily challenge.)
#include <optional>

#include "client/game/GameStartManager.h"
#include "client/service/ResponseData.h"
#include "engine/core/Component.h"

namespace glimbo {

class Button;
class Image;
class SceneObject;
class SingleplayerModeManager;

class MainMenuManager : public Component {
 public:
  static inline MainMenuManager* Instance = nullptr;

  SceneObject* gameContainer = nullptr;
  SceneObject* mainMenuLogoContainer = nullptr;
  Image* languageSelectionImage = nullptr;
  Button* shareAppButton = nullptr;
  SingleplayerModeManager* singleplayerModeManager = nullptr;
  // The challenge last received; cleared whenever the menu is shown.
  std::optional<ResponseData::DailyChallengeData::ChallengeData> dailyChallengeData;

  // The centre logo is hidden on screens wider than this (width / height).
  static constexpr float kLogoHiddenAboveAspect = 0.59f;

  void SingleplayerPlayClicked();
  void LanguageButtonClicked();
  void ShareAppClicked();
  void MainMenuExitClicked();
  void GameBackButtonClicked();
  void GoBackToMenu();
  void Close();
  void UpdateLanguage();

  // The menu is made after the start of the app has counted this start, so the share button
  // already knows whether this is the first one.
  int CreationOrder() const override { return GameStartManager::kCreationOrder + 1; }

 protected:
  void Awake() override;
  void OnShown() override;
  void Update() override;
};

}  // namespace glimbo

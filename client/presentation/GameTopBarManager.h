#pragma once
// The game screen's top bar: help, the theme switch, and the label of the running game.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class Image;
class Localization;
class RemainingTimeManager;
class SceneObject;

class GameTopBarManager : public Component {
 public:
  static inline GameTopBarManager* Instance = nullptr;

  std::string dayThemeSprite;
  std::string nightThemeSprite;
  Image* themeButtonIcon = nullptr;
  SceneObject* dailyChallengeText = nullptr;
  Localization* levelText = nullptr;
  // The count-down of a match.
  RemainingTimeManager* remainingTimeManager = nullptr;

  void HelpClicked();
  void ThemeClicked();
  void UpdateThemeIcon();
  void SetUpTopBar();
  void PauseMultiplayerTimer();

 protected:
  void OnShown() override { UpdateThemeIcon(); }
};

}  // namespace glimbo

#pragma once
// The game screen's top bar: help, the theme switch, and the label of the running game (a
// level, today's challenge, or the day of an archive game), with "HARD MODE" under it while a
// singleplayer game is played in hard mode.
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
  // "Daily of 3/5/2024": the day of an archive game, as the player's language writes dates.
  Localization* archiveDayText = nullptr;
  // Shown under the label of a hard-mode game, which then gives it the bar's height less its
  // own.
  SceneObject* hardModeBadge = nullptr;
  float barHeight = 56;
  // The count-down of a match.
  RemainingTimeManager* remainingTimeManager = nullptr;

  void HelpClicked();
  void ThemeClicked();
  void UpdateThemeIcon();
  void SetUpTopBar();
  void UpdateHardModeBadge();
  void PauseMultiplayerTimer();

 protected:
  void OnShown() override { UpdateThemeIcon(); }
};

}  // namespace glimbo

/*
 * Fits the bar to the game that is running. SetUpTopBar reads ModeManager::Current and the static
 * fields of SingleplayerModeManager once per call, so it has to run after the mode and its fields
 * are set. It chooses the count-down or a singleplayer label, and both paths end in
 * UpdateHardModeBadge, which sizes the labels around the badge. The theme picture follows the
 * stored preference and is refreshed on its own path.
 */
#include "client/presentation/GameTopBarManager.h"

#include "client/game/ModeManager.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/multiplayer/RemainingTimeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/HelpPanelManager.h"
#include "client/presentation/LocalDateText.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/Localization.h"
#include "client/presentation/ThemeManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "common/Casing.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {

void GameTopBarManager::HelpClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  HelpPanelManager::Instance->OpenHelpPanel();
}

void GameTopBarManager::ThemeClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  ThemeManager::Instance->SwitchTheme();
  // The picture is chosen from the stored theme, so it is refreshed after the switch.
  UpdateThemeIcon();
}

void GameTopBarManager::UpdateThemeIcon() {
  // The stored name is compared without regard to case; a name other than "day" gets the night
  // picture.
  const bool day = ToLowerWithRules(PrefsManager::GetCurrentTheme(), CasingRules::English) == "day";
  themeButtonIcon->SetPicture(day ? dayThemeSprite : nightThemeSprite);
}

void GameTopBarManager::SetUpTopBar() {
  if (ModeManager::Current == nullptr) return;
  if (const auto* match = dynamic_cast<const MultiplayerModeManager*>(ModeManager::Current)) {
    remainingTimeManager->StartTimer(match->multiplayerTotalTime);
    dailyChallengeText->Hide();
    levelText->Object().Hide();
    archiveDayText->Object().Hide();
    UpdateHardModeBadge();
    return;
  }
  // A mode that is neither a match nor the singleplayer manager leaves the bar as it was.
  if (ModeManager::Current != SingleplayerModeManager::Instance) return;
  remainingTimeManager->Stop();
  const bool daily = SingleplayerModeManager::isDailyChallenge;
  const bool archive = SingleplayerModeManager::isArchiveGame;
  // An archive game is expected to set isDailyChallenge as well: with both flags true only the day
  // label shows, with only the daily flag the challenge label, with neither the level label.
  dailyChallengeText->SetShown(daily && !archive);
  archiveDayText->Object().SetShown(archive);
  levelText->Object().SetShown(!daily);
  if (!daily) levelText->UpdateText({std::to_string(SingleplayerModeManager::levelNo)});
  if (archive) {
    archiveDayText->UpdateText({LocalDateText::FromStoredDay(LocalizationManager::LookupLanguage(),
                                                             SingleplayerModeManager::dailyChallengeDate)});
  }
  UpdateHardModeBadge();
}

void GameTopBarManager::UpdateHardModeBadge() {
  const bool hard =
      ModeManager::Current == SingleplayerModeManager::Instance && SingleplayerModeManager::Instance->IsHardModeGame();
  hardModeBadge->SetShown(hard);
  const float badge = hardModeBadge->Rect().sizeDelta().y;
  // The height is worked out from barHeight rather than from the label's present height, so
  // repeated calls don't shrink it: with a bar of 56 and a badge of 16 a label gets 40, and 56
  // again once the badge is hidden.
  for (SceneObject* title : {dailyChallengeText, &levelText->Object(), &archiveDayText->Object()}) {
    title->Rect().SetSizeDelta({title->Rect().sizeDelta().x, hard ? barHeight - badge : barHeight});
  }
}

void GameTopBarManager::PauseMultiplayerTimer() { remainingTimeManager->Pause(); }

}  // namespace glimbo

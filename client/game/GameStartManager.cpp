/*
 * Does the start-up bookkeeping in the stored preferences first, then picks the opening screen by
 * whether a language has been stored.
 */
#include "client/game/GameStartManager.h"

#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/RateUsPanelManager.h"
#include "common/ContentFiles.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void GameStartManager::Awake() {
  PrefsManager::IncreaseSessionCount();
  const std::string today = TimeHelper::GetNowYearMonthDay();
  // Only missing days are filled in, so later starts keep the day first recorded for a language.
  for (std::string_view language : kLanguageNames) {
    PrefsManager::SetDailyChallengeCalendarFirstRecordedDayIfMissing(std::string(language), today);
  }
  // Read once before a screen opens, so a start without a language skips the rating panel even if
  // CheckLanguage stores one.
  const bool languageChosen = !PrefsManager::GetSelectedLanguage().empty();
  if (languageChosen) {
    MainMenuManager::Instance->Object().Show();
  } else {
    LanguageSelectionManager::Instance->CheckLanguage();
  }
  if (languageChosen) RateUsPanelManager::Instance->CheckPanel();
}

}  // namespace glimbo

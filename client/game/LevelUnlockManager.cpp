/*
 * Compares the last completed five-letter level with a threshold for each other word length, and
 * stores an unlocked flag once it is reached. The flag is only ever set here, so raising a
 * threshold later takes nothing away.
 */
#include "client/game/LevelUnlockManager.h"

#include "client/persistence/PrefsManager.h"
#include "engine/core/Log.h"

namespace glimbo {

void LevelUnlockManager::Awake() { CheckLevelUnlock(PrefsManager::GetSelectedLanguage()); }

void LevelUnlockManager::CheckLevelUnlock(const std::string& language) {
  const int completed = PrefsManager::GetSingleplayerLastCompletedLevel(language, 5);
  // With the default thresholds of 50, 200 and 500, a player at level 200 gets lengths 4 and 6 but
  // not 7.
  for (const int length : {4, 6, 7}) {
    if (completed >= GetRequiredLevelToUnlock(length) && !PrefsManager::GetIsSingleplayerUnlocked(language, length)) {
      PrefsManager::SetIsSingleplayerUnlocked(language, length, true);
    }
  }
}

int LevelUnlockManager::GetRequiredLevelToUnlock(int letterCount) const {
  switch (letterCount) {
    case 4:
      return letterFourUnlockLevel;
    case 5:
      return 0;
    case 6:
      return letterSixUnlockLevel;
    case 7:
      return letterSevenUnlockLevel;
    default:
      Log::Error("Undefined letterCount: " + std::to_string(letterCount));
      return 0;
  }
}

int LevelUnlockManager::GetRemainingLevelToUnlock(int letterCount) const {
  return GetRequiredLevelToUnlock(letterCount) -
         PrefsManager::GetSingleplayerLastCompletedLevel(PrefsManager::GetSelectedLanguage(), 5);
}

}  // namespace glimbo

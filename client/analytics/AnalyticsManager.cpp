/*
 * Sends named game events with their parameters to the platform analytics SDK. Awake starts a
 * routine that waits for the dependency check, starts the SDK and then sets isReady. The public
 * methods only choose an event name and pass it to one of four private helpers, one for each set
 * of parameters, and these return without sending while isReady is false. The click events without
 * an argument take the language from the preferences first.
 */
#include "client/analytics/AnalyticsManager.h"

#include "client/persistence/PrefsManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformAnalytics.h"

namespace glimbo {

void AnalyticsManager::Awake() {
  // The manager's object is always shown, so its routine runs until the check answers.
  StartRoutine(WaitForDependencies());
}

// Runs once per Awake. If the check ends with another status than Available, the status is logged
// and isReady stays as it was, so events go on being dropped; there is no second attempt.
Routine AnalyticsManager::WaitForDependencies() {
  auto check = Platform::Analytics().CheckDependencies();
  // Suspends the routine instead of blocking the frame. The result may be read only after this
  // point, and check stays alive in the routine until then.
  co_await Await(check);
  if (check->Result() == AnalyticsDependencyStatus::Available) {
    Platform::Analytics().Start();
    // Set after Start has returned, so that no event reaches an SDK that is not started yet.
    isReady = true;
  } else {
    Log::Error(std::string("Could not resolve all analytics dependencies: ") + std::string(ToString(check->Result())));
  }
}

void AnalyticsManager::DailyEvent(const char* name, const std::string& lang, int day) {
  if (!isReady) return;
  // The day is widened to a 64-bit integer explicitly, which fixes the parameter's type as an
  // integer; the braces would refuse a narrowing conversion.
  Platform::Analytics().LogEvent(name, {{"day", std::int64_t{day}}, {"lang", lang}});
}

// Shared by the started, won and lost events of a level, so the three carry the same parameter
// keys and can be compared by level, letter count and language.
void AnalyticsManager::LevelEvent(const char* name, const std::string& lang, int level, int letterCount) {
  if (!isReady) return;
  Platform::Analytics().LogEvent(
      name, {{"level", std::int64_t{level}}, {"letter_count", std::int64_t{letterCount}}, {"lang", lang}});
}

void AnalyticsManager::MultiplayerEvent(const char* name, bool isPrivate) {
  if (!isReady) return;
  // The flag is sent as the integer 1 for a private game and 0 for another one.
  Platform::Analytics().LogEvent(name, {{"is_private", std::int64_t{isPrivate ? 1 : 0}}});
}

void AnalyticsManager::LanguageEvent(const char* name, const std::string& lang) {
  if (!isReady) return;
  Platform::Analytics().LogEvent(name, {{"lang", lang}});
}

void AnalyticsManager::DailyGameStarted(const std::string& lang, int day) {
  DailyEvent("daily_game_started", lang, day);
}
void AnalyticsManager::DailyGameWon(const std::string& lang, int day) { DailyEvent("daily_game_won", lang, day); }
void AnalyticsManager::DailyGameLost(const std::string& lang, int day) { DailyEvent("daily_game_lost", lang, day); }
void AnalyticsManager::LevelGameStarted(const std::string& lang, int level, int letterCount) {
  LevelEvent("level_game_started", lang, level, letterCount);
}
void AnalyticsManager::LevelGameWon(const std::string& lang, int level, int letterCount) {
  LevelEvent("level_game_won", lang, level, letterCount);
}
void AnalyticsManager::LevelGameLost(const std::string& lang, int level, int letterCount) {
  LevelEvent("level_game_lost", lang, level, letterCount);
}
void AnalyticsManager::MultiplayerGameStarted(bool isPrivate) {
  MultiplayerEvent("multiplayer_game_started", isPrivate);
}
void AnalyticsManager::MultiplayerGameWon(bool isPrivate) { MultiplayerEvent("multiplayer_game_won", isPrivate); }
void AnalyticsManager::MultiplayerGameLost(bool isPrivate) { MultiplayerEvent("multiplayer_game_lost", isPrivate); }
void AnalyticsManager::MultiplayerGameDraw(bool isPrivate) { MultiplayerEvent("multiplayer_game_draw", isPrivate); }
void AnalyticsManager::DailyChallengeClicked(const std::string& lang) {
  LanguageEvent("daily_challenge_clicked", lang);
}
// The language is read at the moment of the click, so a change of language shows in the next
// event. It is read even when the event is then dropped, because the readiness test comes later,
// in LanguageEvent.
void AnalyticsManager::DailyChallengeClicked() { DailyChallengeClicked(PrefsManager::GetSelectedLanguage()); }
void AnalyticsManager::SingleplayerLevelClicked(const std::string& lang) {
  LanguageEvent("singleplayer_clicked", lang);
}
void AnalyticsManager::SingleplayerLevelClicked() { SingleplayerLevelClicked(PrefsManager::GetSelectedLanguage()); }
void AnalyticsManager::MultiplayerClicked(const std::string& lang) { LanguageEvent("multiplayer_clicked", lang); }
void AnalyticsManager::MultiplayerClicked() { MultiplayerClicked(PrefsManager::GetSelectedLanguage()); }

}  // namespace glimbo

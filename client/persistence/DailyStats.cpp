/*
 * Keeps the daily challenge statistics per language. Records are loaded from PrefsManager on first
 * use and then served from a shared map; a win or a loss changes the record in that map and saves
 * it at once. The last recorded day, stored separately, keeps a day from being counted twice.
 */
#include "client/persistence/DailyStats.h"

#include "common/json/JsonRecord.h"

#include <numeric>

#include "client/persistence/PrefsManager.h"
#include "engine/core/Log.h"

namespace glimbo {

GLIMBO_JSON_RECORD(DailyStats, winGuessCounts, gamesLost, currentStreak, maxStreak)

std::string DailyStats::ConvertToJson(const DailyStats& stats) { return ToJsonText(stats); }
DailyStats DailyStats::ConvertFromJson(const std::string& json) { return FromJsonText<DailyStats>(json); }

int DailyStats::GetCountOfGuess(int guess) const {
  if (guess < 0 || guess >= static_cast<int>(winGuessCounts.size())) return 0;
  return winGuessCounts[guess];
}

int DailyStats::GetTotalGamesWon() const { return std::accumulate(winGuessCounts.begin(), winGuessCounts.end(), 0); }

std::string DailyStats::GetWinPercentage() const {
  const int played = GetTotalGamesPlayed();
  if (played == 0) return "0%";
  // Multiplying before dividing keeps the share from becoming 0, and long long keeps the product
  // from overflowing. The result is cut, not rounded: 2 wins of 3 give 66%.
  return std::to_string(100LL * GetTotalGamesWon() / played) + "%";
}

std::map<std::string, DailyStats>& DailyStats::dailyStatsByLanguages() {
  static std::map<std::string, DailyStats> records;
  return records;
}

// References handed out by GetDailyStats are invalid after this; the next call loads the record
// again.
void DailyStats::ForgetLoadedRecords() { dailyStatsByLanguages().clear(); }

DailyStats& DailyStats::GetDailyStats(const std::string& language) {
  auto& records = dailyStatsByLanguages();
  auto found = records.find(language);
  // Adding another language to a std::map leaves references to the existing records valid.
  if (found == records.end()) found = records.emplace(language, PrefsManager::GetDailyStatsOfLanguage(language)).first;
  return found->second;
}

bool DailyStats::DailyChallengeWon(const std::string& language, int dayNo, int guessCount) {
  // Day numbers must rise: with day 41 recorded, 41 and 40 are refused and 42 is accepted. Wins
  // and losses share this mark, so the first result of a day stands.
  if (PrefsManager::GetDailyStatsLastRecordedDay(language) >= dayNo) return false;
  PrefsManager::SetDailyStatsLastRecordedDay(language, dayNo);
  // A reference, not a copy: the changes below stay in the shared map as well as being saved.
  DailyStats& stats = GetDailyStats(language);
  if (guessCount < 0 || guessCount >= static_cast<int>(stats.winGuessCounts.size())) {
    // The count still goes into the totals' streak; a guess number outside 0..6 has no bar.
    Log::Error("Guess count out of range: " + std::to_string(guessCount));
  } else {
    stats.winGuessCounts[guessCount] += 1;
  }
  stats.currentStreak += 1;
  if (stats.currentStreak > stats.maxStreak) stats.maxStreak = stats.currentStreak;
  PrefsManager::SaveDailyStats(stats, language);
  return true;
}

bool DailyStats::DailyChallengeFailed(const std::string& language, int dayNo) {
  if (PrefsManager::GetDailyStatsLastRecordedDay(language) >= dayNo) return false;
  PrefsManager::SetDailyStatsLastRecordedDay(language, dayNo);
  DailyStats& stats = GetDailyStats(language);
  stats.gamesLost += 1;
  // Only the running streak ends; maxStreak keeps the best one reached.
  stats.currentStreak = 0;
  PrefsManager::SaveDailyStats(stats, language);
  return true;
}

}  // namespace glimbo

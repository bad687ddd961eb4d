#pragma once
// How the player did in the daily challenge of one language: wins by the guess that found the
// word, losses, the current streak of wins and the longest one. Each day counts once.
// Stored as {"winGuessCounts":[0,0,0,0,0,0,0],"gamesLost":0,"currentStreak":0,"maxStreak":0}.
#include <map>
#include <string>
#include <vector>

#include "common/json/JsonRecordDecl.h"

namespace glimbo {

struct DailyStats {
  std::vector<int> winGuessCounts = std::vector<int>(7, 0);
  int gamesLost = 0;
  int currentStreak = 0;
  int maxStreak = 0;

  int GetCountOfGuess(int guess) const;
  int GetLostGamesCount() const { return gamesLost; }
  int GetCurrentStreak() const { return currentStreak; }
  int GetMaxStreak() const { return maxStreak; }
  void SetCurrentStreak(int value) { currentStreak = value; }
  int GetTotalGamesWon() const;
  int GetTotalGamesPlayed() const { return GetTotalGamesWon() + gamesLost; }
  // The whole part of the win share in percent, "66%"; "0%" with nothing played.
  std::string GetWinPercentage() const;

  // The record in use for a language this run, loaded from the preferences on first use.
  static DailyStats& GetDailyStats(const std::string& language);
  // Each records the day unless it, or a later one, is already recorded; true when it did.
  static bool DailyChallengeWon(const std::string& language, int dayNo, int guessCount);
  static bool DailyChallengeFailed(const std::string& language, int dayNo);
  // The stored text of a record, and a record from it (throws on text that is not one).
  static std::string ConvertToJson(const DailyStats& stats);
  static DailyStats ConvertFromJson(const std::string& json);
  // Forgets the records in use, so the next use reads the preferences again (a new game run).
  static void ForgetLoadedRecords();

 private:
  static std::map<std::string, DailyStats>& dailyStatsByLanguages();
};

GLIMBO_JSON_RECORD_DECLARE(DailyStats)

}  // namespace glimbo

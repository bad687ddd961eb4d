/*
 * Plays out daily challenge results through the static calls, then checks the counters on the
 * returned record and the JSON kept in the settings. Records stay loaded in static state, so the
 * fixture makes the class forget them before and after each test; otherwise one test's games would
 * count in the next.
 */
#include "client/persistence/DailyStats.h"

#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

class DailyStatsTest : public ::testing::Test {
 protected:
  void SetUp() override { DailyStats::ForgetLoadedRecords(); }
  void TearDown() override { DailyStats::ForgetLoadedRecords(); }
  testing::TempPlatform platform;
};

TEST_F(DailyStatsTest, WinsLossesAndStreaksCountOncePerDay) {
  // Three wins on days 10 to 12 bring the streak to 3. The loss on day 13 resets it to 0 but
  // leaves the maximum, and 3 wins in 4 games give 75%.
  DailyStats::DailyChallengeWon("English", 10, 3);
  DailyStats::DailyChallengeWon("English", 11, 3);
  DailyStats::DailyChallengeWon("English", 12, 5);
  DailyStats::DailyChallengeWon("English", 12, 1);  // day 12 is already in
  DailyStats::DailyChallengeFailed("English", 11);  // an older day
  DailyStats::DailyChallengeFailed("English", 13);
  const DailyStats& stats = DailyStats::GetDailyStats("English");
  EXPECT_EQ(stats.GetTotalGamesPlayed(), 4);
  EXPECT_EQ(stats.GetWinPercentage(), "75%");
  EXPECT_EQ(stats.GetCountOfGuess(3), 2);
  EXPECT_EQ(stats.GetCountOfGuess(5), 1);
  EXPECT_EQ(stats.GetCountOfGuess(1), 0);
  // Nine is past the seven counters, and reads as 0.
  EXPECT_EQ(stats.GetCountOfGuess(9), 0);
  EXPECT_EQ(stats.GetCurrentStreak(), 0);
  EXPECT_EQ(stats.GetMaxStreak(), 3);
  EXPECT_EQ(PrefsManager::GetDailyStatsLastRecordedDay("English"), 13);
  // Stored, and the other languages are untouched.
  EXPECT_EQ(platform.Settings().GetString("dailyStatsEnglish"),
            R"({"winGuessCounts":[0,0,0,2,0,1,0],"gamesLost":1,"currentStreak":0,"maxStreak":3})");
  EXPECT_EQ(DailyStats::GetDailyStats("German").GetTotalGamesPlayed(), 0);
}

TEST_F(DailyStatsTest, WinPercentageDropsTheFraction) {
  DailyStats stats;
  EXPECT_EQ(stats.GetWinPercentage(), "0%");
  stats.winGuessCounts[2] = 2;
  stats.gamesLost = 1;
  // 2 of 3 is 66.67%, so rounding would show 67.
  EXPECT_EQ(stats.GetWinPercentage(), "66%");
  stats.winGuessCounts[2] = 53;
  stats.gamesLost = 47;
  EXPECT_EQ(stats.GetWinPercentage(), "53%");
}

}  // namespace
}  // namespace glimbo

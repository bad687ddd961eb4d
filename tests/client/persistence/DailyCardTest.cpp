// The daily card's rules on answers handed to it directly: the countdown and its arithmetic,
// the streak broken by a skipped day, the statistics button. No service answers this game.
#include <gtest/gtest.h>

#include <chrono>

#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "client/presentation/MainMenuManager.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

using Challenge = ResponseData::DailyChallengeData;

// A device timestamp of ten digits, as real ones have: a float cannot hold it to the second.
constexpr std::int64_t kDeviceTs = 1798046776;

class DailyCardTest : public testing::GameFixture {
 protected:
  void SetUp() override { StartWithLanguage(); }

  // The device clock on a whole second whose device timestamp is kDeviceTs.
  void SetDeviceTs() {
    const std::time_t target = kDeviceTs;
    std::tm local{};
    localtime_r(&target, &local);
    const std::time_t zoneOffset = timegm(&local) - target;
    Host().Fake()->SetWallNow(std::chrono::system_clock::from_time_t(kDeviceTs - zoneOffset));
    ASSERT_DOUBLE_EQ(TimeHelper::GetDeviceTs(), static_cast<double>(kDeviceTs));
  }
  static Challenge Answer(int dayNo, std::int64_t currentTs, std::int64_t nextWordTs) {
    Challenge answer;
    answer.succeed = true;
    answer.data.word = "plant";
    answer.data.day_no = dayNo;
    answer.data.current_ts = currentTs;
    answer.data.next_word_ts = nextWordTs;
    answer.data.dt = "2026-12-23 17:26:16";
    return answer;
  }
  std::string Countdown() { return LabelAt("MainMenu/DailyCard/NotReady/RemainingTime"); }
};

TEST(CountdownFormatTest, WholeDaysAreDroppedAndEachPartHasTwoDigits) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {3725, "01:02:05"}, {86399, "23:59:59"}, {86400 + 3661, "01:01:01"}, {59, "00:00:59"}, {36000, "10:00:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(TimeHelper::GetHoursWellFormatted(seconds) + ":" + TimeHelper::GetMinutesWellFormatted(seconds) + ":" +
                  TimeHelper::GetSecondsWellFormatted(seconds),
              text)
        << seconds;
  }
}

TEST_F(DailyCardTest, TheCountdownRunsFromTheNextWordTimeLessTheDeviceTimeAtReceipt) {
  PrefsManager::SetDailyStatsLastRecordedDay("English", 12);  // today's challenge is done
  SetDeviceTs();
  // The service's clock runs 7 s ahead of the device's: the count is the next word's time
  // less the device's at receipt, less the time since.
  MainMenuManager::Instance->GetDailyChallengeSucceed(Answer(12, kDeviceTs + 7, kDeviceTs + 3725));
  EXPECT_EQ(Countdown(), "01:02:05");
  Player().Wait(2.5);
  EXPECT_TRUE(IsShown("MainMenu/DailyCard/NotReady"));
  EXPECT_EQ(Countdown(), "01:02:02");
}

TEST_F(DailyCardTest, AChallengeNotYetRecordedIsReadyAndAnAnswerWithoutAWordKeepsTheCardLoading) {
  Player().Wait(0.1);  // the menu's own fetch finds no service
  EXPECT_TRUE(IsShown("MainMenu/DailyCard/Offline"));
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/Loading"));
  // The service answers, but has no word now.
  Challenge refused;
  refused.succeed = false;
  MainMenuManager::Instance->GetDailyChallengeSucceed(refused);
  EXPECT_TRUE(IsShown("MainMenu/DailyCard/Loading"));
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/Offline"));
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/Ready"));

  PrefsManager::SetDailyStatsLastRecordedDay("English", 11);
  MainMenuManager::Instance->GetDailyChallengeSucceed(Answer(12, kDeviceTs, kDeviceTs + 100));
  Player().Wait(0.1);
  EXPECT_TRUE(IsShown("MainMenu/DailyCard/Ready"));
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/Loading"));
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/NotReady"));
}

TEST_F(DailyCardTest, AStreakSurvivesOnlyWhenTheLastWinWasYesterdaysOrTodays) {
  struct Case {
    int lastWon;
    int today;
    int streak;
  };
  for (const Case c : {Case{41, 42, 3}, Case{42, 42, 3}, Case{40, 42, 0}, Case{0, 1, 3}, Case{0, 2, 0}}) {
    DailyStats& stats = DailyStats::GetDailyStats("English");
    stats.SetCurrentStreak(3);
    stats.maxStreak = 5;
    PrefsManager::SaveDailyStats(stats, "English");
    PrefsManager::SetLastCompletedDayNo("English", c.lastWon);
    MainMenuManager::Instance->GetDailyChallengeSucceed(Answer(c.today, kDeviceTs, kDeviceTs + 100));
    EXPECT_EQ(DailyStats::GetDailyStats("English").GetCurrentStreak(), c.streak) << c.lastWon << " " << c.today;
    EXPECT_EQ(PrefsManager::GetDailyStatsOfLanguage("English").GetCurrentStreak(), c.streak);
    EXPECT_EQ(PrefsManager::GetDailyStatsOfLanguage("English").GetMaxStreak(), 5);
  }
}

// The statistics record losses too: a lost challenge is enough to reach them.
TEST_F(DailyCardTest, TheStatisticsButtonShowsOnceADailyWasPlayedWonOrLost) {
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/Buttons/StatsButton"));
  DailyStats::DailyChallengeFailed("English", 3);
  MainMenuManager::Instance->Close();
  MainMenuManager::Instance->Object().Show();
  EXPECT_TRUE(IsShown("MainMenu/DailyCard/Buttons/StatsButton"));
  // Another language has its own record.
  PrefsManager::SetSelectedLanguage("German");
  MainMenuManager::Instance->UpdateStatsButton();
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/Buttons/StatsButton"));
}

}  // namespace
}  // namespace glimbo

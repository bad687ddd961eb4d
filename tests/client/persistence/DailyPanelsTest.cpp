// The statistics panel and the notification request panel in a whole game; the daily
// challenge is handed to the menu as if the service had sent it.
#include <gtest/gtest.h>

#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/MainMenuManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/client/support/GameFixture.h"
#include "tests/client/support/LadderWords.h"

namespace glimbo {
namespace {

// Plays the daily challenge and levels through the real screens, then reads the statistics and
// notification panels by their labels and visibility. PlayDaily puts a challenge straight into the
// menu and ends on the result panel, so Home has to follow before anything on the menu can be
// tapped again. The statistics come either from such played games or from direct calls to
// DailyStats, and both end up in the saved record the panel shows.
class DailyPanelsTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    StartWithLanguage();
    PrefsManager::MakeHelpPopUpShown();
  }
  // Takes a one-digit dayNo, since the date is built by putting a 0 before it: 2 gives 2024-03-02.
  // A win is one wrong guess and then the word, so it counts as solved on the second guess; a loss
  // uses up all six guesses.
  void PlayDaily(int dayNo, bool win) {
    ResponseData::DailyChallengeData::ChallengeData challenge;
    challenge.word = "plant";
    challenge.day_no = dayNo;
    challenge.dt = "2024-03-0" + std::to_string(dayNo) + " 00:00:00";
    MainMenuManager::Instance->dailyChallengeData = challenge;
    Player().Wait(0.05);  // the card turns ready on its next frame
    ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Ready/PlayButton"));
    Player().Wait(0.8);
    for (const std::string& guess : testing::WrongGuesses(1, win ? 1 : 6)) Player().Guess(guess);
    if (win) Player().Guess("PLANT");
    Player().Wait(1.5);
  }
  void Home() {
    ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
    Player().Wait(0.1);
  }
  // The fill of each guess's bar in order, so index 0 belongs to guess 1.
  std::vector<float> Bars() {
    std::vector<float> fills;
    for (int guess = 1; guess <= 6; ++guess) {
      const auto* fill = Host().GetEngine().Root().Find("StatsPanel/Card/Guess_" + std::to_string(guess) + "/Bar/Fill");
      fills.push_back(fill->GetComponent<Image>()->fillAmount());
    }
    return fills;
  }
  std::string Figures() {
    std::string figures;
    for (const char* name : {"TotalPlayed", "WinPercentage", "CurrentStreak", "MaxStreak"}) {
      figures += LabelAt(std::string("StatsPanel/Card/") + name) + "|";
    }
    return figures;
  }
};

TEST_F(DailyPanelsTest, ANewRecordShowsNothingPlayedAndEmptyBars) {
  // Sets only the last completed day and adds no game to the statistics, which is why the panel
  // opens and still shows zeros.
  PrefsManager::SetLastCompletedDayNo("English", 1);  // shows the menu's button
  MainMenuManager::Instance->UpdateStatsButton();
  ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/StatsButton"));
  EXPECT_TRUE(IsShown("StatsPanel"));
  EXPECT_EQ(Figures(), "0\nTOTAL\nPLAYED|0%\nWIN\nRATE|0\nCURRENT\nSTREAK|0\nMAX\nSTREAK|");
  EXPECT_EQ(Bars(), std::vector<float>(6, 0.0f));
  EXPECT_EQ(LabelAt("StatsPanel/Card/Guess_4/Bar/Count"), "0");
  ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));
  EXPECT_FALSE(IsShown("StatsPanel"));
}

TEST_F(DailyPanelsTest, TheBarOfTheMostFrequentGuessIsFullAndTheOthersScaleToIt) {
  DailyStats::DailyChallengeWon("English", 1, 3);
  DailyStats::DailyChallengeWon("English", 2, 3);
  DailyStats::DailyChallengeWon("English", 3, 5);
  DailyStats::DailyChallengeFailed("English", 4);
  PrefsManager::SetLastCompletedDayNo("English", 3);
  MainMenuManager::Instance->UpdateStatsButton();
  ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/StatsButton"));
  // Three wins in four games give 75%. The loss on day 4 ends the current streak at 0, while the
  // longest stays at the 3 wins of days 1 to 3.
  EXPECT_EQ(Figures(), "4\nTOTAL\nPLAYED|75%\nWIN\nRATE|0\nCURRENT\nSTREAK|3\nMAX\nSTREAK|");
  // Each bar is its count divided by the highest count: two wins on guess 3 give 2/2 = 1, one win
  // on guess 5 gives 1/2 = 0.5.
  EXPECT_EQ(Bars(), (std::vector<float>{0, 0, 1, 0, 0.5f, 0}));
  EXPECT_EQ(LabelAt("StatsPanel/Card/Guess_3/Bar/Count"), "2");
  EXPECT_EQ(LabelAt("StatsPanel/Card/Guess_5/Bar/Count"), "1");
}

TEST_F(DailyPanelsTest, TheFirstFinishedDailyAsksForNotificationsOnceAndNeverALevel) {
  // A level won first: no question.
  OpenLevel();
  Player().Guess(testing::AnswerOfLevel(1));
  Player().Wait(1.5);
  EXPECT_FALSE(IsShown("NotificationPanel"));
  EXPECT_FALSE(PrefsManager::IsNotificationPermissionAsked());
  Home();

  // The first daily challenge, lost: the question comes over the result.
  PlayDaily(1, false);
  EXPECT_TRUE(IsShown("NotificationPanel"));
  EXPECT_TRUE(IsShown("ResultPanel"));
  // Already recorded while the panel is still open, so the answer or the way of closing it does
  // not matter.
  EXPECT_TRUE(PrefsManager::IsNotificationPermissionAsked());
  // Closed first because it lies over the result panel, whose statistics button is tapped next.
  ASSERT_TRUE(Player().Tap("NotificationPanel/Card/CloseButton"));
  EXPECT_FALSE(IsShown("NotificationPanel"));

  // The result's statistics button opens the daily statistics.
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/StatsButton"));
  EXPECT_TRUE(IsShown("StatsPanel"));
  // Only the lost daily counts; the level won earlier leaves the daily statistics alone.
  EXPECT_EQ(LabelAt("StatsPanel/Card/TotalPlayed"), "1\nTOTAL\nPLAYED");
  ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));
  Home();

  // Never again, however the first was closed.
  PlayDaily(2, true);
  EXPECT_FALSE(IsShown("NotificationPanel"));
}

}  // namespace
}  // namespace glimbo

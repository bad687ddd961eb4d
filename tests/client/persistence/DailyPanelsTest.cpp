// The statistics panel and the notification request panel in a whole game; the daily
// challenge is handed to the menu as if the service had sent it.
#include <gtest/gtest.h>

#include <cmath>

#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/StatsPanelManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeManager.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/presentation/MainMenuManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/client/support/GameFixture.h"
#include "tests/client/support/LadderWords.h"

namespace glimbo {
namespace {

class DailyPanelsTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    StartWithLanguage();
    PrefsManager::MakeHelpPopUpShown();
  }
  void PlayDaily(int dayNo, bool win) {
    ReceiveChallenge(dayNo);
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
  SceneObject& Bar(int guess) {
    return *Host().GetEngine().Root().Find("StatsPanel/Card/Guess_" + std::to_string(guess) + "/Bar/Fill");
  }
  // Each bar's length as a share of the room beyond the sliver a zero keeps.
  std::vector<float> Bars() {
    std::vector<float> shares;
    const float sliver = StatsPanelManager::Instance->minBarWidth;
    for (int guess = 1; guess <= 6; ++guess) {
      const float track = Bar(guess).Parent()->Rect().Width();
      shares.push_back(std::round((Bar(guess).Rect().Width() - sliver) / (track - sliver) * 100) / 100);
    }
    return shares;
  }
  std::string BarColour(int guess) { return Bar(guess).GetComponent<ThemeImageColor>()->dataKey; }
  std::string CountColour(int guess) { return Bar(guess).Find("Count")->GetComponent<ThemeTextColor>()->dataKey; }
  // The challenge of a day as the service hands it to the menu.
  static void ReceiveChallenge(int dayNo) {
    ResponseData::DailyChallengeData::ChallengeData challenge;
    challenge.word = "plant";
    challenge.day_no = dayNo;
    challenge.dt = "2024-03-0" + std::to_string(dayNo) + " 00:00:00";
    MainMenuManager::Instance->dailyChallengeData = challenge;
  }
  void OpenStatsFromTheMenu() {
    MainMenuManager::Instance->UpdateStatsButton();
    ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/StatsButton"));
  }
  // Each figure as it reads: its value, a line break, its caption.
  std::string Figures() {
    std::string figures;
    for (const char* name : {"TotalPlayed", "WinPercentage", "CurrentStreak", "MaxStreak"}) {
      const std::string figure = std::string("StatsPanel/Card/") + name;
      figures += LabelAt(figure + "/Value") + "\n" + LabelAt(figure + "/Caption") + "|";
    }
    return figures;
  }
};

TEST_F(DailyPanelsTest, ANewRecordShowsNothingPlayedAndEmptyBars) {
  PrefsManager::SetDailyStatsLastRecordedDay("English", 1);  // shows the menu's button
  MainMenuManager::Instance->UpdateStatsButton();
  ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/StatsButton"));
  EXPECT_TRUE(IsShown("StatsPanel"));
  EXPECT_EQ(Figures(), "0\nTOTAL\nPLAYED|0%\nWIN\nRATE|0\nCURRENT\nSTREAK|0\nMAX\nSTREAK|");
  EXPECT_EQ(Bars(), std::vector<float>(6, 0.0f));
  EXPECT_EQ(BarColour(4), "stats_bar_bg");
  EXPECT_EQ(LabelAt("StatsPanel/Card/Guess_4/Bar/Fill/Count"), "0");
  ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));
  EXPECT_FALSE(IsShown("StatsPanel"));
}

TEST_F(DailyPanelsTest, TheBarOfTheMostFrequentGuessIsFullAndTheOthersScaleToIt) {
  DailyStats::DailyChallengeWon("English", 1, 3);
  DailyStats::DailyChallengeWon("English", 2, 3);
  DailyStats::DailyChallengeWon("English", 3, 5);
  DailyStats::DailyChallengeFailed("English", 4);
  MainMenuManager::Instance->UpdateStatsButton();
  ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/StatsButton"));
  EXPECT_EQ(Figures(), "4\nTOTAL\nPLAYED|75%\nWIN\nRATE|0\nCURRENT\nSTREAK|3\nMAX\nSTREAK|");
  EXPECT_EQ(Bars(), (std::vector<float>{0, 0, 1, 0, 0.5f, 0}));
  EXPECT_EQ(BarColour(3), "stats_bar_fill");
  EXPECT_EQ(BarColour(2), "stats_bar_bg");
  EXPECT_GT(Bar(2).Rect().Width(), 0);  // a zero is a sliver, not nothing
  EXPECT_EQ(LabelAt("StatsPanel/Card/Guess_3/Bar/Fill/Count"), "2");
  EXPECT_EQ(LabelAt("StatsPanel/Card/Guess_5/Bar/Fill/Count"), "1");
}

// The bar of the guess that won today's challenge stands out, from the result and from the
// menu, until the next day's challenge arrives; a lost day marks no bar.
TEST_F(DailyPanelsTest, TodaysWinningGuessStandsOutUntilTheNextDay) {
  PrefsManager::SetNotificationPermissionAsked(true);
  PlayDaily(1, true);  // found with the second guess
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/StatsButton"));
  EXPECT_EQ(BarColour(2), "stats_bar_today");
  EXPECT_EQ(CountColour(2), "stats_bar_today_text");
  EXPECT_EQ(BarColour(3), "stats_bar_bg");
  EXPECT_EQ(CountColour(3), "stats_bar_text");
  // In the colour of a right letter on the board, in either set of marks.
  for (const bool highContrast : {false, true}) {
    ThemeManager::Instance->SetHighContrastMarks(highContrast);
    EXPECT_EQ(Bar(2).GetComponent<Image>()->color(), ThemeManager::Instance->GetColor("letter_box_correct_spot_bg"))
        << highContrast;
  }
  ThemeManager::Instance->SetHighContrastMarks(false);
  ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));
  Home();

  ReceiveChallenge(1);
  OpenStatsFromTheMenu();
  EXPECT_EQ(BarColour(2), "stats_bar_today");
  ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));
  ReceiveChallenge(2);
  OpenStatsFromTheMenu();
  EXPECT_EQ(BarColour(2), "stats_bar_fill");
  EXPECT_EQ(CountColour(2), "stats_bar_text");
  ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));

  PlayDaily(2, false);
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/StatsButton"));
  for (int guess = 1; guess <= 6; ++guess) EXPECT_NE(BarColour(guess), "stats_bar_today") << guess;
}

TEST_F(DailyPanelsTest, TheFirstFinishedDailyAsksForNotificationsAfterItsResultOnceAndNeverALevel) {
  // A level won first: no question.
  OpenLevel();
  Player().Guess(testing::AnswerOfLevel(1));
  Player().Wait(1.5);
  EXPECT_FALSE(IsShown("NotificationPanel"));
  EXPECT_FALSE(PrefsManager::IsNotificationPermissionAsked());
  Home();

  // The first daily challenge, lost: the result is read first, undisturbed; the question
  // comes once the result panel is closed.
  PlayDaily(1, false);
  EXPECT_TRUE(IsShown("ResultPanel"));
  EXPECT_FALSE(IsShown("NotificationPanel"));
  EXPECT_FALSE(PrefsManager::IsNotificationPermissionAsked());

  // The result's statistics button opens the daily statistics.
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/StatsButton"));
  EXPECT_TRUE(IsShown("StatsPanel"));
  EXPECT_EQ(LabelAt("StatsPanel/Card/TotalPlayed/Value"), "1");
  ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));
  EXPECT_FALSE(IsShown("NotificationPanel"));
  Home();
  EXPECT_TRUE(IsShown("NotificationPanel"));
  EXPECT_TRUE(PrefsManager::IsNotificationPermissionAsked());
  ASSERT_TRUE(Player().Tap("NotificationPanel/Card/CloseButton"));
  EXPECT_FALSE(IsShown("NotificationPanel"));

  // Never again, however the first was closed.
  PlayDaily(2, true);
  EXPECT_FALSE(IsShown("NotificationPanel"));
}

}  // namespace
}  // namespace glimbo

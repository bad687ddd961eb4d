/*
 * Starts the game one or more times on the same saved data and checks what each start records and
 * which screen it opens. The wall clock is set before a start, because the first start stores its
 * day as the beginning of the daily calendar. Restarts raise the session count, which decides when
 * the rating panel appears.
 */
#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "common/ContentFiles.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/ShareSheet.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

using std::chrono::hours;

class StartUpTest : public testing::GameFixture {};

TEST_F(StartUpTest, TheFirstStartRecordsTheDayAndOpensTheLanguageChoice) {
  wallClock = Clock::WallTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 5)) + hours(12);
  StartGame();
  EXPECT_EQ(PrefsManager::GetSessionCount(), 1);
  // The first day is kept per language, and the first start records it for all of them, before any
  // language is chosen.
  for (std::string_view language : kLanguageNames) {
    EXPECT_EQ(PrefsManager::GetDailyChallengeCalendarFirstRecordedDay(std::string(language)), "2024-03-05");
  }
  EXPECT_TRUE(IsShown("LanguageSelection"));
  EXPECT_FALSE(IsShown("MainMenu"));

  ASSERT_TRUE(Player().Tap("LanguageSelection/Buttons/German"));
  EXPECT_EQ(PrefsManager::GetSelectedLanguage(), "German");
  EXPECT_EQ(PrefsManager::GetDisplayLanguage(), "German");
  EXPECT_TRUE(IsShown("MainMenu"));
  EXPECT_FALSE(IsShown("LanguageSelection"));
  // No share button on the very first start.
  EXPECT_FALSE(IsShown("MainMenu/ShareButton"));
}

TEST_F(StartUpTest, LaterStartsKeepTheFirstDayShowTheMenuAndOfferTheRatingAtItsStarts) {
  wallClock = Clock::WallTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 5)) + hours(12);
  StartWithLanguage();
  // Noon on 5 March becomes noon on 7 March, so a start that wrote the day again would be caught
  // below.
  wallClock = *wallClock + hours(48);
  Restart();
  EXPECT_EQ(PrefsManager::GetSessionCount(), 2);
  EXPECT_EQ(PrefsManager::GetDailyChallengeCalendarFirstRecordedDay("English"), "2024-03-05");
  EXPECT_TRUE(IsShown("MainMenu"));
  EXPECT_TRUE(IsShown("MainMenu/ShareButton"));
  EXPECT_FALSE(IsShown("RateUsPanel"));

  Restart();  // the third start is one of the rating starts
  EXPECT_TRUE(IsShown("RateUsPanel"));
  // Two stars lead to a written review inside the game; four stars, in the next test, lead to the
  // store page instead.
  ASSERT_TRUE(Player().Tap("RateUsPanel/Card/RatingStep/Star_2"));
  ASSERT_TRUE(Player().Tap("RateUsPanel/Card/RatingStep/RateButton"));
  EXPECT_TRUE(IsShown("RateUsPanel/Card/ReviewStep"));
  // Nothing was typed: an empty review can be sent, closes the panel and still counts as rated.
  ASSERT_TRUE(Player().Tap("RateUsPanel/Card/ReviewStep/SendButton"));
  EXPECT_FALSE(IsShown("RateUsPanel"));
  EXPECT_TRUE(PrefsManager::IsAlreadyRated());
}

TEST_F(StartUpTest, AHighRatingOpensTheStorePage) {
  StartWithLanguage();
  Restart();
  // The first start and two restarts make three, the start on which the rating is offered.
  Restart();
  ASSERT_TRUE(Player().Tap("RateUsPanel/Card/RatingStep/Star_4"));
  ASSERT_TRUE(Player().Tap("RateUsPanel/Card/RatingStep/RateButton"));
  EXPECT_FALSE(IsShown("RateUsPanel"));
  ASSERT_EQ(Host().Share().RecordedAddresses().size(), 1u);
  EXPECT_EQ(Host().Share().RecordedAddresses()[0], "https://play.google.com/store/apps/details?id=com.glimbo.wordgame");
}

}  // namespace
}  // namespace glimbo

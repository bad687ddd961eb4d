/*
 * Brings the running game to the screens around the daily challenge. Two of them are reached by
 * waiting for the service's answer, one of these by playing the challenge through as well. The
 * other two write made-up records through PrefsManager for the selected language and then open the
 * panel that shows them, so the records must be in place before the tap.
 */
#include "client/app/DailyScreens.h"

#include <cstdio>
#include <stdexcept>

#include "client/app/PlayerActions.h"
#include "client/app/ServiceWait.h"
#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "client/presentation/MainMenuManager.h"
#include "client/words/StringExtensions.h"
#include "engine/core/Engine.h"

namespace glimbo {
namespace {

// Game time stands still while the answer travels.
void WaitForDailyChallenge() {
  ServiceWait::Until([] { return MainMenuManager::Instance->dailyChallengeData.has_value(); }, "daily challenge");
}

// The starting values remain for whatever part of the date text cannot be read.
struct Today {
  int year = 1970;
  int month = 1;
  int day = 1;
};

Today ReadToday() {
  Today today;
  std::sscanf(TimeHelper::GetNowYearMonthDay().c_str(), "%d-%d-%d", &today.year, &today.month, &today.day);
  return today;
}

}  // namespace

void DailyScreens::ShowReadyCard(PlayerActions& player) {
  WaitForDailyChallenge();
  player.Wait(0.2);
}

void DailyScreens::ShowCountdownCard(PlayerActions& player, const std::string& language) {
  WaitForDailyChallenge();
  // A copy, taken before play starts, so the guess does not depend on the challenge data staying
  // in place.
  const std::string word = MainMenuManager::Instance->dailyChallengeData->word;
  player.Tap("MainMenu/DailyCard/Ready/PlayButton");
  player.Wait(0.6);
  player.Tap("HelpPanel/" + language + " Card Container/Card/CloseButton");
  player.Guess(StringExtensions::ToUpperLocalized(word, language));
  player.Wait(1.5);
  // The first daily challenge asks for notifications over the result.
  player.Tap("NotificationPanel/Card/CloseButton");
  player.Tap("ResultPanel/Card/Buttons/HomeButton");
  WaitForDailyChallenge();
  player.Wait(3.2);
}

// Needs a game on a fake clock: with another clock the cast throws std::bad_cast.
void DailyScreens::ShowCalendar(PlayerActions& player) {
  // Late in the month, so it holds every kind of day.
  auto& clock = dynamic_cast<FakeClock&>(Engine::Current().GetClock());
  const int lateDay = 20;
  // On the 5th this moves the clock on by 15 days, or 360 hours; from the 20th on it stays put.
  // The date is read again afterwards, since the records below take their year and month from it.
  if (ReadToday().day < lateDay) clock.AdvanceWall(std::chrono::hours(24 * (lateDay - ReadToday().day)));
  const Today today = ReadToday();
  const std::string language = PrefsManager::GetSelectedLanguage();
  const auto date = [&](int day) { return TimeHelper::GetYearMonthDayFormatted(today.year, today.month, day); };
  PrefsManager::SetDailyChallengeCalendarFirstRecordedDay(language, date(1));
  // Together with the failed days below this leaves the 4th, 11th and 19th without a result, and
  // every recorded day lies before the 20th.
  for (int day : {1, 2, 3, 5, 6, 8, 9, 10, 13, 14, 15, 17, 18}) PrefsManager::AddDailyChallengeCompletedDay(language, date(day));
  for (int day : {7, 12, 16}) PrefsManager::AddDailyChallengeFailedDay(language, date(day));
  player.Tap("MainMenu/DailyCard/Buttons/CalendarButton");
}

void DailyScreens::ShowStatistics(PlayerActions& player) {
  const std::string language = PrefsManager::GetSelectedLanguage();
  // A reference, so the assignments change the record in place before it is saved.
  DailyStats& stats = DailyStats::GetDailyStats(language);
  // The counts add up to 19 wins, which leaves room for the longest streak of 9.
  stats.winGuessCounts = {0, 1, 3, 7, 5, 2, 1};
  stats.gamesLost = 2;
  stats.currentStreak = 4;
  stats.maxStreak = 9;
  PrefsManager::SaveDailyStats(stats, language);
  PrefsManager::SetLastCompletedDayNo(language, 1);
  MainMenuManager::Instance->UpdateStatsButton();
  player.Tap("MainMenu/DailyCard/Buttons/StatsButton");
}

}  // namespace glimbo

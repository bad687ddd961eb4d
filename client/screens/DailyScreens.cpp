#include "client/screens/DailyScreens.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "client/screens/PlayerActions.h"
#include "client/screens/ServiceWait.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/game/WinPanelManager.h"
#include "client/persistence/CalendarDayUI.h"
#include "client/persistence/DailyCalendar.h"
#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "client/play/BoardManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/service/RequestUriHelper.h"
#include "client/words/LevelSaveData.h"
#include "client/words/LevelsManager.h"
#include "client/words/StringExtensions.h"
#include "engine/core/Engine.h"

namespace glimbo {
namespace {

// Game time stands still while the answer travels.
void WaitForDailyChallenge() {
  ServiceWait::Until([] { return MainMenuManager::Instance->dailyChallengeData.has_value(); }, "daily challenge");
}

struct Today {
  int year = 1970;
  int month = 1;
  int day = 1;
};

// A month of the calendar with a week and more of days gone by: this one, or the last one early
// in a month.
struct ShownMonth {
  int year;
  int month;
  int pastDays;  // the days of it before today
  bool previous;
};

ShownMonth MonthWithPastDays(const Today& today) {
  constexpr int kEnoughDays = 8;
  if (today.day > kEnoughDays) return {today.year, today.month, today.day - 1, false};
  const int month = today.month == 1 ? 12 : today.month - 1;
  const int year = today.month == 1 ? today.year - 1 : today.year;
  const auto last = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last;
  return {year, month, static_cast<int>(static_cast<unsigned>(last.day())), true};
}

void OpenCalendarOn(PlayerActions& player, const ShownMonth& shown) {
  player.Tap("MainMenu/DailyCard/Buttons/CalendarButton");
  if (shown.previous) player.Tap("DailyCalendar/Card/Header/PreviousMonthButton");
}

Today ReadToday() {
  Today today;
  std::sscanf(TimeHelper::GetNowYearMonthDay().c_str(), "%d-%d-%d", &today.year, &today.month, &today.day);
  return today;
}

}  // namespace

void DailyScreens::ShowArchive(PlayerActions& player, const std::string& language) {
  WaitForDailyChallenge();
  const ShownMonth shown = MonthWithPastDays(ReadToday());
  const auto date = [&](int day) { return TimeHelper::GetYearMonthDayFormatted(shown.year, shown.month, day); };
  // Days played in their time, a few missed among them; the latest missed one is played late.
  PrefsManager::SetDailyChallengeCalendarFirstRecordedDay(language, date(1));
  for (int day = 1; day < shown.pastDays - 1; ++day) {
    if (day % 5 == 2) continue;
    if (day % 7 == 3) {
      PrefsManager::AddDailyChallengeFailedDay(language, date(day));
    } else {
      PrefsManager::AddDailyChallengeCompletedDay(language, date(day));
    }
  }
  OpenCalendarOn(player, shown);
  const std::string lateDay = date(shown.pastDays);
  const auto& cells = DailyCalendar::Instance->calendarDays;
  const auto cell =
      std::find_if(cells.begin(), cells.end(), [&](const CalendarDayUI* day) { return day->ArchiveDate() == lateDay; });
  if (cell == cells.end()) throw std::runtime_error("the calendar does not open " + lateDay);
  player.Tap("DailyCalendar/Card/Days/Day_" + std::to_string(cell - cells.begin()));
  ServiceWait::Until([] { return SingleplayerModeManager::isArchiveGame && BoardManager::Instance->isBoardReady; },
                     "archive day");
  player.Wait(0.6);
  player.Tap("HelpPanel/" + language + " Card Container/Card/CloseButton");
  player.Guess(StringExtensions::ToUpperLocalized(SingleplayerModeManager::word, language));
  player.Wait(1.5);
  player.Tap("ResultPanel/Card/Buttons/HomeButton");
  WaitForDailyChallenge();
  OpenCalendarOn(player, shown);
}

void DailyScreens::ShowReadyCard(PlayerActions& player) {
  WaitForDailyChallenge();
  player.Wait(0.2);
}

void DailyScreens::ShowOfflineCard(PlayerActions& player, const std::string& language) {
  const std::string serviceUrl = RequestUriHelper::BASE_URL;
  RequestUriHelper::BASE_URL = "http://glimbo-service.invalid/pemble-app-v2/";
  player.Tap("LanguageSelection/Buttons/" + language);
  ServiceWait::Until([] { return MainMenuManager::Instance->offlineContainer->IsShown(); }, "failed daily request");
  // The retry after the interval (longer than the screenshot's settling) finds the service.
  RequestUriHelper::BASE_URL = serviceUrl;
  player.Wait(0.2);
}

void DailyScreens::ShowResult(PlayerActions& player, const std::string& language, bool won) {
  WaitForDailyChallenge();
  const std::string word = MainMenuManager::Instance->dailyChallengeData->word;
  player.Tap("MainMenu/DailyCard/Ready/PlayButton");
  player.Wait(0.6);
  player.Tap("HelpPanel/" + language + " Card Container/Card/CloseButton");
  if (won) {
    player.Guess(StringExtensions::ToUpperLocalized(word, language));
  } else {
    // Words of the level ladder that are not today's, until the game is over (a guess made
    // before the board is ready is not taken, so the count of words is not fixed).
    for (const std::string& other : LevelsManager::Instance->GetLevelsOfLanguage(language, 5)) {
      if (WinPanelManager::Instance->Object().IsShownInHierarchy()) break;
      if (other != word) player.Guess(StringExtensions::ToUpperLocalized(other, language));
    }
  }
  player.Wait(1.5);
}

void DailyScreens::ShowNotificationRequest(PlayerActions& player, const std::string& language) {
  ShowResult(player, language, true);
  player.Tap("ResultPanel/Card/Buttons/HomeButton");
  player.Wait(0.5);
}

void DailyScreens::ShowCountdownCard(PlayerActions& player, const std::string& language) {
  ShowNotificationRequest(player, language);
  player.Tap("NotificationPanel/Card/CloseButton");
  WaitForDailyChallenge();
  player.Wait(3.2);
}

void DailyScreens::ShowCalendar(PlayerActions& player) {
  // Late in the month, so it holds every kind of day: two before the first recorded one,
  // solved, failed and missed days, today and the days to come.
  auto& clock = dynamic_cast<FakeClock&>(Engine::Current().GetClock());
  const int lateDay = 20;
  if (ReadToday().day < lateDay) clock.AdvanceWall(std::chrono::hours(24 * (lateDay - ReadToday().day)));
  const Today today = ReadToday();
  const std::string language = PrefsManager::GetSelectedLanguage();
  const auto date = [&](int day) { return TimeHelper::GetYearMonthDayFormatted(today.year, today.month, day); };
  PrefsManager::SetDailyChallengeCalendarFirstRecordedDay(language, date(3));
  for (int day : {3, 5, 6, 8, 9, 10, 13, 14, 15, 17, 18})
    PrefsManager::AddDailyChallengeCompletedDay(language, date(day));
  for (int day : {7, 12, 16}) PrefsManager::AddDailyChallengeFailedDay(language, date(day));
  player.Tap("MainMenu/DailyCard/Buttons/CalendarButton");
}

void DailyScreens::ShowStatistics(PlayerActions& player) {
  // First the challenge: its arrival breaks the streak of a player with no win yesterday.
  WaitForDailyChallenge();
  const std::string language = PrefsManager::GetSelectedLanguage();
  DailyStats& stats = DailyStats::GetDailyStats(language);
  stats.winGuessCounts = {0, 0, 3, 7, 5, 2, 1};  // none in one guess: its bar a sliver
  stats.gamesLost = 3;
  stats.currentStreak = 4;
  stats.maxStreak = 9;
  PrefsManager::SaveDailyStats(stats, language);
  // Today's challenge won with the fourth guess: its bar stands out. The saved game of that
  // win tells the number of its guesses, which alone shows.
  const auto& today = *MainMenuManager::Instance->dailyChallengeData;
  PrefsManager::SetLastCompletedDayNo(language, today.day_no);
  PrefsManager::SetDailyStatsLastRecordedDay(language, today.day_no);
  LevelSaveData game(today.word, -1, today.day_no);
  const std::string answer = StringExtensions::ToUpperLocalized(today.word, language);
  for (int guess = 0; guess < 4; ++guess) game.AddGuessAndResult(answer, "22222");
  PrefsManager::SaveLevelData(language, true, PrefsManager::kDailyWordLength, game);
  MainMenuManager::Instance->UpdateStatsButton();
  player.Tap("MainMenu/DailyCard/Buttons/StatsButton");
}

}  // namespace glimbo

// The daily challenge end to end: the whole game, headless, against a real glimbo-service on
// loopback. The device clock starts at the machine's own time (or a moment chosen near it),
// so the service reads the device's day as the player's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>

#include "client/screens/ScreenshotScreens.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/persistence/CalendarDayUI.h"
#include "client/persistence/DailyCalendar.h"
#include "client/persistence/DailyStats.h"
#include "client/persistence/NotificationManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "client/play/BoardManager.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/LocalDateText.h"
#include "client/presentation/MainMenuManager.h"
#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "client/words/StringExtensions.h"
#include "engine/core/Engine.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "tests/client/support/NetworkFrames.h"
#include "tests/client/support/GameFixture.h"
#include "tests/client/support/LadderWords.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

using std::chrono::system_clock;
using ::testing::MatchesRegex;

// A wall-clock moment whose device timestamp (local time read as UTC) lies `before` seconds
// ahead of a midnight within twelve hours of now, so the service takes the device's zone as
// plausible and its day turns when the device's does.
system_clock::time_point ShortlyBeforeADeviceMidnight(std::chrono::seconds before) {
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  const std::time_t midnight = (now + 43200) / 86400 * 86400;
  std::tm local{};
  localtime_r(&midnight, &local);
  const std::time_t zoneOffset = timegm(&local) - midnight;
  return system_clock::from_time_t(midnight - zoneOffset - before.count());
}

// The game's real content on a service of its own, with a throw-away data folder.
struct LocalService {
  explicit LocalService(int port = 0)
      : process({.arguments = {"--data-dir", folder.Path().string(), "--content-dir", GLIMBO_CONTENT_DIR, "--log-level",
                               "warning"},
                 .logFile = folder.Path() / "service.log",
                 .port = port}) {}
  testing::TempFolder folder;
  testing::ServiceProcess process;
};

class DailyServiceTest : public testing::GameFixture {
 protected:
  static inline std::unique_ptr<LocalService> service_;
  static void SetUpTestSuite() { service_ = std::make_unique<LocalService>(); }
  static void TearDownTestSuite() { service_.reset(); }

  void SetUp() override {
    serviceUrl = service_->process.GameUrl();
    wallClock = system_clock::now();
  }
  void StartOnTheMenu(const std::string& language = "English") {
    StartWithLanguage(language);
    PrefsManager::MakeHelpPopUpShown();
    RunGame(0.1);
  }
  void RunGame(double seconds, double frame = 1.0 / 60.0) {
    testing::RunWithNetwork(Host().GetEngine(), seconds, frame);
  }
  const ResponseData::DailyChallengeData::ChallengeData& Challenge() {
    EXPECT_TRUE(MainMenuManager::Instance->dailyChallengeData.has_value());
    return *MainMenuManager::Instance->dailyChallengeData;
  }
  std::string CardState() {
    for (const char* state : {"Loading", "Offline", "Ready", "NotReady"}) {
      if (IsShown(std::string("MainMenu/DailyCard/") + state)) return state;
    }
    return "none";
  }
  // Plays today's word from the card: `wrong` guesses first, then the word; back to the menu.
  void PlayTodaysWord(int wrong) {
    const std::string word = Challenge().word;
    ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Ready/PlayButton"));
    Player().Wait(0.8);
    for (const std::string& guess : testing::WrongGuesses(1, wrong)) Player().Guess(guess);
    Player().Guess(StringExtensions::ToUpperLocalized(word, "English"));
    Player().Wait(1.5);
  }
  // Home from the result; the request for notifications that follows the first finished
  // daily challenge is closed.
  void BackToTheMenu() {
    ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
    RunGame(0.1);
    if (IsShown("NotificationPanel")) {
      ASSERT_TRUE(Player().Tap("NotificationPanel/Card/CloseButton"));
    }
  }
  const std::vector<LocalNotification>& Scheduled() { return Platform::Notifications().Scheduled(); }
};

TEST_F(DailyServiceTest, TheDailyFetchFillsTheCardAndSchedulesBothNotifications) {
  StartOnTheMenu();
  EXPECT_EQ(CardState(), "Ready");
  EXPECT_EQ(Challenge().word.size(), 5u);
  EXPECT_GT(Challenge().day_no, 0);
  EXPECT_EQ(Challenge().GetDateTimeYMD(), TimeHelper::GetNowYearMonthDay());

  const auto now = Host().GetEngine().GetClock().WallNow();
  ASSERT_EQ(Scheduled().size(), 2u);
  EXPECT_EQ(Scheduled()[0].channelId, NotificationManager::INACTIVITY_CHANNEL_ID);
  EXPECT_NEAR(std::chrono::duration<double>(Scheduled()[0].fireTime - now).count(), 72 * 3600.0, 1.0);
  EXPECT_EQ(Scheduled()[0].title, "Glimbo missed you!");
  EXPECT_EQ(Scheduled()[1].channelId, NotificationManager::DAILY_CHALLENGE_CHANNEL_ID);
  EXPECT_EQ(Scheduled()[1].smallIcon, "icon_small");
  EXPECT_EQ(Scheduled()[1].largeIcon, "icon_large");
  // The next word comes at the device's next midnight.
  const double untilNext = std::chrono::duration<double>(Scheduled()[1].fireTime - now).count();
  EXPECT_NEAR(untilNext, static_cast<double>(Challenge().next_word_ts) - TimeHelper::GetDeviceTs(), 1.0);
  EXPECT_GT(untilNext, 0);
  EXPECT_LE(untilNext, 86400);
}

TEST_F(DailyServiceTest, APlayedDailyRecordsTheStatisticsAndTheCalendarDayAndCountsDown) {
  StartOnTheMenu();
  EXPECT_FALSE(IsShown("MainMenu/DailyCard/Buttons/StatsButton"));
  const int dayNo = Challenge().day_no;
  const std::string date = Challenge().GetDateTimeYMD();
  PlayTodaysWord(1);
  EXPECT_EQ(DailyStats::GetDailyStats("English").GetCountOfGuess(2), 1);
  EXPECT_EQ(PrefsManager::GetDailyStatsLastRecordedDay("English"), dayNo);
  EXPECT_EQ(PrefsManager::GetDailyChallengeCompletedDaysAsString("English"), date);

  BackToTheMenu();
  EXPECT_EQ(CardState(), "NotReady");
  EXPECT_TRUE(IsShown("MainMenu/DailyCard/Buttons/StatsButton"));
  const std::int64_t remaining = MainMenuManager::Instance->RemainingSeconds();
  EXPECT_GT(remaining, 0);
  EXPECT_THAT(LabelAt("MainMenu/DailyCard/NotReady/RemainingTime"), MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
  EXPECT_EQ(LabelAt("MainMenu/DailyCard/NotReady/RemainingTime"),
            TimeHelper::GetHoursWellFormatted(remaining) + ":" + TimeHelper::GetMinutesWellFormatted(remaining) + ":" +
                TimeHelper::GetSecondsWellFormatted(remaining));

  ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/CalendarButton"));
  const int today = std::stoi(date.substr(8));
  int solved = 0;
  for (int cell = 0; cell < 42; ++cell) {
    const std::string path = "DailyCalendar/Card/Days/Day_" + std::to_string(cell);
    if (!IsShown(path + "/Solved")) continue;
    ++solved;
    EXPECT_EQ(LabelAt(path + "/DayOfMonth"), std::to_string(today));
  }
  EXPECT_EQ(solved, 1);
}

TEST_F(DailyServiceTest, TheCountdownEndsInTheNextDaysWord) {
  wallClock = ShortlyBeforeADeviceMidnight(std::chrono::seconds(90));
  StartOnTheMenu();
  const int dayNo = Challenge().day_no;
  PlayTodaysWord(0);
  BackToTheMenu();
  ASSERT_EQ(CardState(), "NotReady");
  const std::int64_t remaining = MainMenuManager::Instance->RemainingSeconds();
  ASSERT_GT(remaining, 60);
  ASSERT_LE(remaining, 90);
  EXPECT_EQ(LabelAt("MainMenu/DailyCard/NotReady/RemainingTime"),
            "00:01:" + TimeHelper::GetSecondsWellFormatted(remaining));

  RunGame(static_cast<double>(remaining) - 1, 0.25);
  EXPECT_EQ(CardState(), "NotReady");
  EXPECT_EQ(LabelAt("MainMenu/DailyCard/NotReady/RemainingTime"), "00:00:01");
  // Once due, the word is asked for once a second until the service hands out the new one.
  RunGame(2.5, 0.25);
  EXPECT_EQ(CardState(), "Ready");
  EXPECT_EQ(Challenge().day_no, dayNo + 1);
}

TEST_F(DailyServiceTest, AServiceThatIsDownShowsTheCardOfflineAndIsAskedAgainEveryFiveSeconds) {
  const int port = testing::ServiceProcess::FreePort();
  serviceUrl = "http://127.0.0.1:" + std::to_string(port) + "/pemble-app-v2/";
  StartOnTheMenu();  // the first request fails at once
  RunGame(2);
  EXPECT_EQ(CardState(), "Offline");
  EXPECT_EQ(LabelAt("MainMenu/DailyCard/Offline/Text"), "Connection Error");
  LocalService late(port);
  RunGame(2.7);  // just short of five seconds after the failure
  EXPECT_EQ(CardState(), "Offline");
  RunGame(0.4);
  EXPECT_EQ(CardState(), "Ready");
  EXPECT_EQ(Scheduled().size(), 2u);
}

// The date `back` days before the device's today, "yyyy-MM-dd".
std::string DaysAgo(int back) {
  using namespace std::chrono;
  const std::string today = TimeHelper::GetNowYearMonthDay();
  const year_month_day date{
      sys_days{year{std::stoi(today.substr(0, 4))} / std::stoi(today.substr(5, 2)) / std::stoi(today.substr(8, 2))} -
      days{back}};
  return TimeHelper::GetYearMonthDayFormatted(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                              static_cast<unsigned>(date.day()));
}

TEST_F(DailyServiceTest, APastDayIsPlayedLateFromTheCalendarAndLeavesTheStreakAndTheStatistics) {
  StartOnTheMenu();
  const int todayNo = Challenge().day_no;
  // Yesterday's challenge was won: a streak of three that a late game must leave as it is.
  DailyStats& stats = DailyStats::GetDailyStats("English");
  stats.winGuessCounts[3] = 3;
  stats.currentStreak = stats.maxStreak = 3;
  PrefsManager::SaveDailyStats(stats, "English");
  PrefsManager::SetLastCompletedDayNo("English", todayNo - 1);
  PrefsManager::SetDailyStatsLastRecordedDay("English", todayNo - 1);
  const std::string statsBefore = DailyStats::ConvertToJson(stats);

  const std::string date = DaysAgo(2);
  // The calendar on the day's month.
  const auto openCalendar = [&] {
    ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/CalendarButton"));
    if (date.substr(0, 7) != TimeHelper::GetNowYearMonthDay().substr(0, 7)) {
      ASSERT_TRUE(Player().Tap("DailyCalendar/Card/Header/PreviousMonthButton"));
    }
  };
  const auto openDay = [&] {
    openCalendar();
    const auto& cells = DailyCalendar::Instance->calendarDays;
    const auto cell =
        std::find_if(cells.begin(), cells.end(), [&](const CalendarDayUI* day) { return day->ArchiveDate() == date; });
    ASSERT_NE(cell, cells.end()) << date;
    ASSERT_TRUE(Player().Tap("DailyCalendar/Card/Days/Day_" + std::to_string(cell - cells.begin())));
    RunGame(0.2);
    WaitForBoard();
  };
  openDay();
  ASSERT_TRUE(SingleplayerModeManager::isArchiveGame);
  EXPECT_EQ(SingleplayerModeManager::dayNo, todayNo - 2);
  EXPECT_EQ(LabelAt("Game/TopBar/ArchiveDayText"), "Daily of " + LocalDateText::FromStoredDay("English", date));
  const std::string word = StringExtensions::ToUpperLocalized(SingleplayerModeManager::word, "English");
  const auto wrong = testing::WrongGuesses(1, 2);
  Player().Guess(wrong[0] != word ? wrong[0] : wrong[1]);

  // Left half-way it waits in a saved game of its own, and resumes from the calendar.
  ASSERT_TRUE(Player().Tap("Game/TopBar/BackButton"));
  RunGame(0.2);
  EXPECT_FALSE(PrefsManager::GetLevelSaveData("English", true, 5).has_value());
  EXPECT_EQ(PrefsManager::GetArchiveGame("English")->guesses.size(), 1u);
  openDay();
  EXPECT_EQ(BoardManager::Instance->ActiveRowIndex(), 1);
  Player().Guess(word);
  Player().Wait(1.5);
  EXPECT_TRUE(IsShown("ResultPanel/Card/Buttons/ShareButton"));
  EXPECT_FALSE(IsShown("ResultPanel/Card/Buttons/StatsButton"));

  EXPECT_EQ(DailyStats::ConvertToJson(DailyStats::GetDailyStats("English")), statsBefore);
  EXPECT_EQ(PrefsManager::GetLastCompletedDayNo("English"), todayNo - 1);
  EXPECT_EQ(PrefsManager::GetDailyStatsLastRecordedDay("English"), todayNo - 1);
  EXPECT_EQ(PrefsManager::GetDailyChallengeCompletedDaysAsString("English"), "");
  EXPECT_EQ(PrefsManager::GetDailyChallengeLateDaysAsSet("English"), std::set<std::string>{date});
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  RunGame(0.2);
  EXPECT_FALSE(IsShown("NotificationPanel"));
  EXPECT_EQ(CardState(), "Ready");  // today's challenge is still to play

  openCalendar();
  const auto& cells = DailyCalendar::Instance->calendarDays;
  for (size_t i = 0; i < cells.size(); ++i) {
    const std::string path = "DailyCalendar/Card/Days/Day_" + std::to_string(i);
    if (LabelAt(path + "/DayOfMonth") != std::to_string(std::stoi(date.substr(8))) || !IsShown(path + "/DayOfMonth"))
      continue;
    EXPECT_TRUE(IsShown(path + "/PlayedLate"));
    EXPECT_EQ(cells[i]->ArchiveDate(), "");
  }
}

TEST_F(DailyServiceTest, TheOfflineCardsRetryAsksAtOnce) {
  const int port = testing::ServiceProcess::FreePort();
  serviceUrl = "http://127.0.0.1:" + std::to_string(port) + "/pemble-app-v2/";
  StartOnTheMenu();
  ASSERT_EQ(CardState(), "Offline");
  LocalService late(port);
  ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Offline/RetryButton"));
  RunGame(0.1);
  EXPECT_EQ(CardState(), "Ready");
}

TEST_F(DailyServiceTest, AtTheEndOfTheCountdownAServiceThatIsDownIsAskedEveryFiveSeconds) {
  wallClock = ShortlyBeforeADeviceMidnight(std::chrono::seconds(40));
  StartOnTheMenu();
  PlayTodaysWord(0);
  BackToTheMenu();
  ASSERT_EQ(CardState(), "NotReady");
  const std::int64_t remaining = MainMenuManager::Instance->RemainingSeconds();
  ASSERT_GT(remaining, 0);
  // A service that answers every request with an error, writing each one down.
  testing::TempFolder folder;
  const auto record = folder.Path() / "requests.jsonl";
  testing::LoopbackServer down({"--record", record.string()});
  RequestUriHelper::BASE_URL = down.Url("/fail/pemble-app-v2/");
  RunGame(static_cast<double>(remaining) + 12, 0.1);
  EXPECT_EQ(CardState(), "NotReady");
  // Asked when the count reaches zero, then five and ten seconds later.
  std::ifstream requests(record);
  const auto asked = std::count(std::istreambuf_iterator<char>(requests), std::istreambuf_iterator<char>(), '\n');
  EXPECT_GE(asked, 2);
  EXPECT_LE(asked, 4);
}

TEST_F(DailyServiceTest, AScreenshotOfTheMenuShowsTheDaysCardWithTheServicesAnswer) {
  asScreenshot = true;
  StartGame();
  // Drawn at once: no settle time in which an answer could happen to arrive.
  ASSERT_TRUE(ScreenshotScreens::Show(Host().GetEngine(), "menu", 0));
  EXPECT_EQ(CardState(), "Ready");
}

TEST_F(DailyServiceTest, TheDailyWordIsOfTheLanguageShownEvenWhenItChangesDuringTheFetch) {
  StartWithLanguage("English");
  // The English word is on its way when the player picks Turkish.
  ASSERT_TRUE(RequestManager::Instance->IsBusy(RequestManager::Instance->getDailyChallengeRequest));
  LanguageSelectionManager::Instance->OpenLanguageSelectionPanel();
  LanguageSelectionManager::Instance->LanguageSelected("Turkish");
  RunGame(0.2);
  ASSERT_EQ(CardState(), "Ready");
  const std::string shown = Challenge().word;
  // The same card fetched anew, in Turkish from the start.
  MainMenuManager::Instance->Close();
  MainMenuManager::Instance->Object().Show();
  RunGame(0.2);
  EXPECT_EQ(shown, Challenge().word);
}

TEST_F(DailyServiceTest, EveryFetchSchedulesBothNotificationsAfreshInTheDisplayLanguage) {
  StartOnTheMenu("German");
  ASSERT_EQ(Scheduled().size(), 2u);
  RunGame(30, 0.25);
  MainMenuManager::Instance->Close();
  MainMenuManager::Instance->Object().Show();
  RunGame(0.1);
  const auto now = Host().GetEngine().GetClock().WallNow();
  ASSERT_EQ(Scheduled().size(), 2u);
  EXPECT_EQ(Scheduled()[0].title, "Glimbo hat dich vermisst!");
  EXPECT_EQ(Scheduled()[1].title, "Tägliches Rätsel");
  EXPECT_EQ(Scheduled()[1].text, "Das neue Wort des Tages wartet auf dich!");
  // Timed from the second fetch.
  EXPECT_NEAR(std::chrono::duration<double>(Scheduled()[0].fireTime - now).count(), 72 * 3600.0, 1.0);
}

}  // namespace
}  // namespace glimbo

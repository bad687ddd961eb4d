/*
 * Tests how notifications are scheduled, kept across restarts, shown and cancelled. Times are
 * passed to Pump by hand, so days pass without waiting. Opening a second LocalNotifications on the
 * same folder plays the part of a restart, and the schedule file is what links the two. Reminders
 * are shown either by the game through a presenter or by timers of a user timer service, for which
 * a recording presenter and a recording script stand in. The last test uses the real libnotify
 * presenter without a bus to talk to.
 */
#include "engine/platform/LocalNotifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/LibnotifyPresenter.h"
#include "engine/platform/UserTimerService.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Clock = std::chrono::system_clock;

// Stands in for the desktop's notification service and remembers what it was asked.
class RecordingPresenter : public NotificationPresenter {
 public:
  // The records are references because the presenter is handed over to LocalNotifications and goes
  // with it, while the test reads the records afterwards and across several instances.
  explicit RecordingPresenter(std::vector<std::string>& shownTitles, int& closeAllCalls)
      : shownTitles_(shownTitles), closeAllCalls_(closeAllCalls) {}
  bool Show(const LocalNotification& notification) override {
    shownTitles_.push_back(notification.title);
    return true;
  }
  void CloseAll() override { ++closeAllCalls_; }

 private:
  std::vector<std::string>& shownTitles_;
  int& closeAllCalls_;
};

// Stands in for the user timer service's programs: a script that writes each command line it
// is run with to a file, one bracketed argument after the other, and exits with a chosen code.
class StandInTimers {
 public:
  // An exit code other than 0 plays a service that refuses the command; the command line is
  // recorded all the same.
  StandInTimers(const std::filesystem::path& folder, int exitCode = 0)
      : script_(folder / "stand-in-timers"), record_(folder / "timer-commands.txt") {
    // The quoted "$@" keeps arguments with spaces whole, so the text arrives as [Spiel jetzt!].
    // The echo ends the line after the last argument, and >> lets successive runs add to one file.
    std::ofstream(script_) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> '" << record_.string()
                           << "'\necho >> '" << record_.string() << "'\nexit " << exitCode << "\n";
    // Needed before the script can be run. The stream above is closed by then, which matters
    // because Linux refuses to execute a file that is still open for writing.
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }
  UserTimerService::Commands Commands() const {
    // Starting and stopping run the same script; the first word, run or stop, tells them apart in
    // the record. notify-send is not run, it only appears as an argument.
    return {{script_.string(), "run"}, {script_.string(), "stop"}, {"notify-send"}};
  }
  // Pumps until `count` command lines are written and their programs have ended (a few
  // seconds at most); the lines.
  std::vector<std::string> WaitForCommands(LocalNotifications& notifications, std::size_t count) const {
    const auto end = std::chrono::steady_clock::now() + 5s;
    std::vector<std::string> lines;
    // The lines alone are not enough: the script writes its line before it exits, so the exit code
    // could still be unknown. Hence the loop also waits until no command is running.
    do {
      std::this_thread::sleep_for(10ms);
      // An hour in the past, so that waiting does not make the tests' reminders due and let the
      // game show them.
      notifications.Pump(Clock::now() - 1h);
      // The file is read from its start each round, so the count covers earlier commands too:
      // after two starts, a test waits for 3 to see one stop.
      lines.clear();
      std::ifstream in(record_);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    } while ((lines.size() < count || notifications.TimerCommandsRunning()) && std::chrono::steady_clock::now() < end);
    return lines;
  }

 private:
  std::filesystem::path script_;
  std::filesystem::path record_;
};

// The time of day systemd reads in "--on-calendar=", for a moment in UTC.
std::string UtcCalendarText(Clock::time_point moment) {
  // Rounded up because the text has whole seconds: 10:00:00.250 becomes 10:00:01, so the timer
  // does not fire before its moment.
  const std::time_t seconds = Clock::to_time_t(std::chrono::ceil<std::chrono::seconds>(moment));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// Noon of the moment's local day: a whole day away from either midnight.
Clock::time_point LocalNoonOf(Clock::time_point moment) {
  const std::time_t seconds = Clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  local.tm_hour = 12;
  local.tm_min = 0;
  local.tm_sec = 0;
  // Lets mktime find out whether summer time holds at noon; the flag for the original moment can
  // differ on the day the clocks change.
  local.tm_isdst = -1;
  return Clock::from_time_t(std::mktime(&local));
}

class LocalNotificationsTest : public ::testing::Test {
 protected:
  // Without a timer service the game itself has to show what is due.
  std::unique_ptr<LocalNotifications> Open() { return OpenWithTimers(std::nullopt); }
  std::unique_ptr<LocalNotifications> OpenWithTimers(std::optional<UserTimerService::Commands> commands) {
    std::unique_ptr<UserTimerService> timers;
    if (commands) timers = std::make_unique<UserTimerService>(*commands, "Glimbo", temp_.Path());
    // Each call builds a new instance over the same folder and the same records, so what was shown
    // before a restart stays counted.
    auto notifications = std::make_unique<LocalNotifications>(
        folder_, std::make_unique<RecordingPresenter>(shown_, closeAllCalls_), std::move(timers));
    // Channels belong to the instance and not to the schedule, so they are registered again after
    // each opening.
    notifications->RegisterChannel({"daily_challenge", "Daily Challenge", "Used for daily challenges"});
    notifications->RegisterChannel({"inactivity", "Missed You", "Used for inactivity notifications"});
    return notifications;
  }

  static LocalNotification At(Clock::time_point fireTime, std::string channel = "daily_challenge",
                              std::string title = "Neues Tageswort") {
    return {std::move(channel), std::move(title), "Spiel jetzt!", "icon_small", "icon_large", fireTime};
  }

  testing::TempFolder temp_;
  // Uses temp_, which has to stay declared above it.
  DataFolder folder_{temp_.Path()};
  std::vector<std::string> shown_;
  int closeAllCalls_ = 0;
  // Whole milliseconds: the schedule file keeps that precision.
  const Clock::time_point now_ = std::chrono::floor<std::chrono::milliseconds>(Clock::now());
};

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestartAndFiresAtItsTime) {
  // This instance is gone at the end of the statement, so the next one can know the reminder only
  // from the folder.
  Open()->Send(At(now_ + 1h));
  auto notifications = Open();
  ASSERT_EQ(notifications->Scheduled().size(), 1u);
  const LocalNotification& kept = notifications->Scheduled()[0];
  EXPECT_EQ(kept.channelId, "daily_challenge");
  EXPECT_EQ(kept.title, "Neues Tageswort");
  EXPECT_EQ(kept.largeIcon, "icon_large");
  EXPECT_EQ(kept.fireTime, now_ + 1h);

  notifications->Pump(now_ + 59min);
  EXPECT_TRUE(shown_.empty());
  // The fire time itself already counts as due.
  notifications->Pump(now_ + 1h);
  EXPECT_EQ(shown_, std::vector<std::string>{"Neues Tageswort"});
}

TEST_F(LocalNotificationsTest, APastDueNotificationOfTodayIsShownOnceAndOneOfAnEarlierDayNever) {
  // Taking noon makes the cases independent of when the test runs: 3 hours earlier is still the
  // same day, 26 hours earlier is the day before.
  const Clock::time_point noon = LocalNoonOf(now_);
  auto notifications = Open();
  notifications->Send(At(noon - 3h));
  notifications->Send(At(noon - 26h, "inactivity", "We miss you"));
  notifications->Send(At(noon + 72h, "inactivity", "Still missing you"));
  notifications->Pump(noon);
  // Due for a second time, but already consumed.
  notifications->Pump(noon + 1s);
  EXPECT_EQ(shown_, std::vector<std::string>{"Neues Tageswort"});
  // A new instance does not show it again either, so the consumption was saved. What remains is
  // the reminder 72 hours ahead.
  Open()->Pump(noon + 2s);
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, WithAUserTimerServiceEachReminderIsATimerStoppedWhenCancelled) {
  StandInTimers timers(temp_.Path());
  auto notifications = OpenWithTimers(timers.Commands());
  notifications->Send(At(now_ + 1h));
  notifications->Send(At(now_ + 72h, "inactivity", "We miss you"));
  const auto started = timers.WaitForCommands(*notifications, 2);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_THAT(started[0], StartsWith("[run][--unit=glimbo-"));
  EXPECT_THAT(started[0], HasSubstr("-daily_challenge-"));
  // Given in UTC, so the timer does not depend on the time zone of the service.
  EXPECT_THAT(started[0], HasSubstr("[--on-calendar=" + UtcCalendarText(now_ + 1h) + "]"));
  EXPECT_THAT(started[0], HasSubstr("[notify-send][--app-name=Glimbo]"));
  // Both pictures, as the game shows them itself: the small one as icon, the large as image.
  EXPECT_THAT(started[0], HasSubstr("[--icon=icon_small][--hint=string:image-path:icon_large]"));
  // The "--" ends the options, so a title that begins with a dash is not read as one.
  EXPECT_THAT(started[0], EndsWith("[--][Neues Tageswort][Spiel jetzt!]"));
  EXPECT_THAT(started[1], HasSubstr("-inactivity-"));

  // The timer shows it, also while the game runs: the game does not show it a second time.
  notifications->Pump(now_ + 2h);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(notifications->Scheduled().size(), 1u);

  // A restart still knows the pending timer, and cancelling stops it.
  auto restarted = OpenWithTimers(timers.Commands());
  restarted->CancelAll();
  // Two starts and a single stop: the first reminder had already left the schedule, so only the
  // second one has a timer to stop.
  const auto all = timers.WaitForCommands(*restarted, 3);
  ASSERT_EQ(all.size(), 3u);
  // Cuts the unit name out of "[run][--unit=NAME]...". The prefix has 13 characters, and the
  // search starts at 6 to get past the bracket that closes [run]; what lies between is the name.
  const std::string unit = started[1].substr(std::string("[run][--unit=").size(),
                                             started[1].find(']', 6) - std::string("[run][--unit=").size());
  EXPECT_EQ(all[2], "[stop][" + unit + ".timer]");
  EXPECT_TRUE(restarted->Scheduled().empty());
}

TEST_F(LocalNotificationsTest, AReminderTheTimerServiceRefusesIsShownByTheGame) {
  StandInTimers timers(temp_.Path(), 1);
  auto notifications = OpenWithTimers(timers.Commands());
  notifications->Send(At(now_ + 1h));
  // Waits for the script to end as well, because its exit code 1 is what tells the game that it
  // has to show the reminder itself.
  ASSERT_EQ(timers.WaitForCommands(*notifications, 1).size(), 1u);
  notifications->Pump(now_ + 1h);
  EXPECT_EQ(shown_, std::vector<std::string>{"Neues Tageswort"});
}

TEST_F(LocalNotificationsTest, CancelAllLeavesNoneScheduledOrShown) {
  auto notifications = Open();
  notifications->Send(At(now_ + 10s));
  notifications->Send(At(now_ + 72h, "inactivity"));
  notifications->CancelAll();
  EXPECT_TRUE(notifications->Scheduled().empty());
  // Cancelling also takes down what is already on screen, so the presenter is told even though
  // nothing was shown here.
  EXPECT_EQ(closeAllCalls_, 1);
  Open()->Pump(now_ + 100h);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(LocalNotificationsTest, ANotificationOnAnUnknownChannelIsDroppedWithAWarning) {
  LogCapture log;
  auto notifications = Open();
  // Dropped by Send already, although its time has come.
  notifications->Send(At(now_, "promotions"));
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(LocalNotificationsTest, PermissionIsPendingUntilALaterPumpGrantsIt) {
  auto notifications = Open();
  // The request is kept and asked again later: its answer changes in Pump, not in the call that
  // made it.
  const auto request = notifications->RequestPermission();
  EXPECT_EQ(request->Status(), NotificationPermissionStatus::Pending);
  notifications->Pump(now_);
  EXPECT_EQ(request->Status(), NotificationPermissionStatus::Granted);
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleIsLoggedAndStartsEmpty) {
  // JSON that breaks off in the middle, put in place before the schedule is opened.
  folder_.WriteTextAtomically(LocalNotifications::kScheduleFileName, "{\"notifications\":[{");
  LogCapture log;
  auto notifications = Open();
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // The broken file does not stand in the way of saving: a new reminder survives the next opening.
  notifications->Send(At(now_ + 1h));
  EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, WithoutANotificationServiceDueOnesAreConsumedWithOneWarning) {
  // Points to a socket that does not exist, so the connection fails even on a machine with a
  // desktop. The temporary string lasts until the end of the declaration, which is enough because
  // setenv copies it.
  const ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (temp_.Path() / "no-bus").string()).c_str());
  LogCapture log;
  LocalNotifications notifications(folder_, std::make_unique<LibnotifyPresenter>("Glimbo", temp_.Path()));
  notifications.RegisterChannel({"daily_challenge", "Daily Challenge", "Used for daily challenges"});
  notifications.Send(At(now_ - 2s));
  notifications.Send(At(now_ - 1s));
  notifications.Pump(now_);
  // The reminders that could not be shown are not kept for another try, and no second warning
  // follows.
  notifications.Pump(now_);
  EXPECT_TRUE(notifications.Scheduled().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace glimbo

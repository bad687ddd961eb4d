/*
 * Turns notifications into command lines for the user's service manager and follows the started
 * programs. Start() and Stop() build their commands on copies of the ones in commands_, and Run()
 * launches them and keeps them in running_. Pump() collects the exit codes and puts the units that
 * failed to start in failedStarts_, which TakeFailedStarts() empties. A true from Start() means
 * only that the program was launched, so the caller has to go on pumping and taking failures to
 * learn of a refused timer.
 */
#include "engine/platform/UserTimerService.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/NotificationIcons.h"

namespace glimbo {
namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::stringstream folders(path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// The user manager listens on this socket while it runs.
bool UserManagerRuns() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return false;
  std::error_code error;
  // The error_code overload makes a missing or unreadable path count as false instead of throwing.
  return std::filesystem::is_socket(std::filesystem::path(runtime) / "systemd" / "private", error);
}

// A calendar time as systemd reads it: "2024-03-05 23:00:00 UTC".
std::string CalendarText(std::chrono::system_clock::time_point moment) {
  // Rounding up keeps the timer from firing early: 23:00:00.2 becomes 23:00:01. The text names
  // UTC, so the local time zone does not shift it.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::ceil<std::chrono::seconds>(moment));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

std::unique_ptr<UserTimerService> UserTimerService::Find(std::string appName, std::filesystem::path iconFolder) {
  const Commands commands;
  if (!UserManagerRuns()) return nullptr;
  for (const auto* command : {&commands.startTimer, &commands.stopTimers, &commands.showNotification}) {
    // Only the program name, the first word of each command, is looked up.
    if (!OnPath(command->front())) return nullptr;
  }
  return std::make_unique<UserTimerService>(commands, std::move(appName), std::move(iconFolder));
}

UserTimerService::UserTimerService(Commands commands, std::string appName, std::filesystem::path iconFolder)
    : commands_(std::move(commands)), appName_(std::move(appName)), iconFolder_(std::move(iconFolder)) {}

bool UserTimerService::Start(const std::string& unit, const LocalNotification& notification) {
  std::vector<std::string> command = commands_.startTimer;
  // By default systemd may delay a timer by up to a minute, hence the one-second accuracy.
  // --collect unloads the unit even after a failure, so its name does not stay taken.
  const std::vector<std::string> timer = {"--unit=" + unit,
                                          "--description=" + appName_ + " reminder (" + notification.channelId + ")",
                                          "--on-calendar=" + CalendarText(notification.fireTime),
                                          "--timer-property=AccuracySec=1s",
                                          "--collect",
                                          "--quiet"};
  command.insert(command.end(), timer.begin(), timer.end());
  // notify-send reaches the desktop over the session bus: the timer takes this session's.
  if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"); bus != nullptr && *bus != '\0') {
    command.push_back("--setenv=DBUS_SESSION_BUS_ADDRESS=" + std::string(bus));
  }
  // Ends the options of systemd-run; what follows is the command the timer will run.
  command.push_back("--");
  command.insert(command.end(), commands_.showNotification.begin(), commands_.showNotification.end());
  command.push_back("--app-name=" + appName_);
  const std::string icon = NotificationIconFor(iconFolder_, notification.smallIcon);
  if (!icon.empty()) command.push_back("--icon=" + icon);
  const std::string image = NotificationIconFor(iconFolder_, notification.largeIcon);
  if (!image.empty()) command.push_back("--hint=string:image-path:" + image);
  // Title and text may start with a dash: after "--" they are never read as options.
  for (const std::string& argument : {std::string("--"), notification.title, notification.text})
    command.push_back(argument);
  return Run(std::move(command), unit);
}

void UserTimerService::Stop(const std::vector<std::string>& units) {
  // Without this, the stop command would run with no unit named.
  if (units.empty()) return;
  std::vector<std::string> command = commands_.stopTimers;
  // Unit "a" is stopped as "a.timer": this cancels the wait, not a notification command that is
  // already running.
  for (const std::string& unit : units) command.push_back(unit + ".timer");
  // The empty name marks a stop, so Pump() reports no failed start for it.
  Run(std::move(command), {});
}

bool UserTimerService::Run(std::vector<std::string> command, const std::string& startedUnit) {
  try {
    running_.push_back({ChildProcess(command, {}), startedUnit});
    return true;
  } catch (const std::system_error& error) {
    Log::Warning("The user timer service cannot be reached: " + std::string(error.what()));
    return false;
  }
}

void UserTimerService::Pump() {
  for (auto it = running_.begin(); it != running_.end();) {
    const std::optional<int> exitCode = it->process.PollExit();
    if (!exitCode) {
      ++it;
      continue;
    }
    // A failing stop is passed over silently; its timer may simply have fired and gone already.
    if (*exitCode != 0 && !it->startedUnit.empty()) {
      Log::Warning("The timer " + it->startedUnit + " could not be started (exit code " + std::to_string(*exitCode) +
                   "); the game shows that reminder itself");
      // The name is copied out before erase() destroys the entry.
      failedStarts_.push_back(it->startedUnit);
    }
    it = running_.erase(it);
  }
}

// The exchange leaves an empty list behind, so each failure is handed out once.
std::vector<std::string> UserTimerService::TakeFailedStarts() { return std::exchange(failedStarts_, {}); }

}  // namespace glimbo

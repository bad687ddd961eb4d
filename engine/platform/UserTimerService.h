#pragma once
// systemd's user manager as the desktop's timer service: a notification handed to it becomes
// a transient timer (systemd-run --user --on-calendar=...) that runs notify-send at the fire
// time, so the reminder is shown whether the game runs or not. Stopping a timer
// (systemctl --user stop) cancels it. The programs are started directly, never through a
// shell, and nothing waits for them: Pump() reaps those that ended and keeps the names of the
// timers whose start failed, for the caller to deliver those notifications itself.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/LocalNotification.h"

namespace glimbo {

class UserTimerService {
 public:
  // The command lines used; the arguments of each use follow them.
  struct Commands {
    std::vector<std::string> startTimer{"systemd-run", "--user"};
    std::vector<std::string> stopTimers{"systemctl", "--user", "stop"};
    std::vector<std::string> showNotification{"notify-send"};
  };

  // The user manager of this session, when it runs and all three programs are on PATH; none
  // otherwise (a desktop without systemd, a container, a test run).
  static std::unique_ptr<UserTimerService> Find(std::string appName, std::filesystem::path iconFolder);

  UserTimerService(Commands commands, std::string appName, std::filesystem::path iconFolder);

  // Starts the timer `unit` that shows the notification at its fire time (whole seconds,
  // rounded up). False when the program cannot be started at all.
  bool Start(const std::string& unit, const LocalNotification& notification);
  void Stop(const std::vector<std::string>& units);

  void Pump();
  // The timers whose start has failed since the last call.
  std::vector<std::string> TakeFailedStarts();
  bool CommandsRunning() const { return !running_.empty(); }

 private:
  struct Running {
    ChildProcess process;
    std::string startedUnit;  // empty for a stop
  };
  bool Run(std::vector<std::string> command, const std::string& startedUnit);

  Commands commands_;
  std::string appName_;
  std::filesystem::path iconFolder_;
  std::vector<Running> running_;
  std::vector<std::string> failedStarts_;
};

}  // namespace glimbo

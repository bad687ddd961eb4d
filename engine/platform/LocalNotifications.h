#pragma once
// The local notification scheduler. Channels are registered by id; a notification is sent on
// a registered channel to fire at a wall-clock time. The schedule lives in a file of the data
// folder ("local_notifications.json"), so it survives restarts.
//
// Where the desktop has a user timer service, each notification still to come becomes one of
// its timers, which shows it at its time whether the game runs or not; the game then never
// shows it itself, and CancelAll() stops the pending timers. Otherwise (or when the service
// refuses a timer) the game shows it: Pump() shows every due notification once, through the
// presenter, and drops it from the schedule; one due on an earlier calendar day than now (the
// game was closed when it was due) is dropped unseen, since a reminder late by a day would
// only mislead. CancelAll() empties the schedule and takes shown notifications off the
// screen. RequestPermission() hands out a request that takes the presenter's answer (Granted
// on the desktop) on a later pump. The data folder must outlive the scheduler.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalNotification.h"
#include "engine/platform/NotificationPermissionRequest.h"
#include "engine/platform/NotificationPresenter.h"
#include "engine/platform/UserTimerService.h"

namespace glimbo {

class LocalNotifications {
 public:
  static constexpr std::string_view kScheduleFileName = "local_notifications.json";

  LocalNotifications(const DataFolder& folder, std::unique_ptr<NotificationPresenter> presenter,
                     std::unique_ptr<UserTimerService> timers = nullptr);
  ~LocalNotifications();

  void RegisterChannel(const NotificationChannel& channel);
  // A notification on a channel that was never registered is dropped with a warning.
  void Send(const LocalNotification& notification);
  void CancelAll();
  std::shared_ptr<const NotificationPermissionRequest> RequestPermission();

  // The notifications still to fire, in the order they were sent.
  const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

  void Pump(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
  // Whether commands to the user timer service are still on their way.
  bool TimerCommandsRunning() const;

 private:
  // A notification and the user timer that shows it, if one does.
  struct Entry {
    LocalNotification notification;
    std::string timerUnit;
  };

  void Load();
  // Refreshes Scheduled() and saves the schedule.
  void Changed();
  std::string TimerUnitFor(const LocalNotification& notification) const;
  void TakeBackRefusedTimers();

  const DataFolder& folder_;
  std::unique_ptr<NotificationPresenter> presenter_;
  std::unique_ptr<UserTimerService> timers_;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> entries_;
  std::vector<LocalNotification> scheduled_;
  std::vector<std::shared_ptr<NotificationPermissionRequest>> permissionRequests_;
};

}  // namespace glimbo

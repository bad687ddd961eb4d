#pragma once
// The local notification scheduler. Channels are registered by id; a notification is sent on
// a registered channel to fire at a wall-clock time. The schedule lives in a file of the data
// folder ("local_notifications.json"), so it survives restarts. While the game runs, Pump()
// shows every due notification once, through the presenter, and drops it from the schedule; a
// fire time already past when it is sent fires on the next pump. CancelAll() empties the
// schedule and takes shown notifications off the screen. RequestPermission() hands out a
// request that turns Granted on a later pump. The data folder must outlive the scheduler.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalNotification.h"
#include "engine/platform/NotificationPermissionRequest.h"
#include "engine/platform/NotificationPresenter.h"

namespace glimbo {

class LocalNotifications {
 public:
  static constexpr std::string_view kScheduleFileName = "local_notifications.json";

  LocalNotifications(const DataFolder& folder, std::unique_ptr<NotificationPresenter> presenter);

  void RegisterChannel(const NotificationChannel& channel);
  // A notification on a channel that was never registered is dropped with a warning.
  void Send(const LocalNotification& notification);
  void CancelAll();
  std::shared_ptr<const NotificationPermissionRequest> RequestPermission();

  // The notifications still to fire, in the order they were sent.
  const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

  void Pump(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

 private:
  void Load();
  void Save() const;

  const DataFolder& folder_;
  std::unique_ptr<NotificationPresenter> presenter_;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> scheduled_;
  std::vector<std::shared_ptr<NotificationPermissionRequest>> permissionRequests_;
};

}  // namespace glimbo

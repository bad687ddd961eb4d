#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cstdint>

#include "common/json/JsonRecord.h"
#include "engine/core/Log.h"

namespace glimbo {
namespace {

// The stored form of a notification: the fire time as Unix milliseconds.
struct StoredNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::int64_t fireTimeMs = 0;
};
GLIMBO_JSON_RECORD(StoredNotification, channelId, title, text, smallIcon, largeIcon, fireTimeMs)

struct StoredSchedule {
  std::vector<StoredNotification> notifications;
};
GLIMBO_JSON_RECORD(StoredSchedule, notifications)

StoredNotification ToStored(const LocalNotification& n) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(n.fireTime.time_since_epoch());
  return {n.channelId, n.title, n.text, n.smallIcon, n.largeIcon, ms.count()};
}

LocalNotification FromStored(const StoredNotification& n) {
  return {n.channelId, n.title,     n.text,
          n.smallIcon, n.largeIcon, std::chrono::system_clock::time_point(std::chrono::milliseconds(n.fireTimeMs))};
}

}  // namespace

LocalNotifications::LocalNotifications(const DataFolder& folder,
                                       std::unique_ptr<NotificationPresenter> presenter)
    : folder_(folder), presenter_(std::move(presenter)) {
  Load();
}

void LocalNotifications::Load() {
  if (!folder_.Exists(kScheduleFileName)) return;
  try {
    const auto stored = FromJsonText<StoredSchedule>(folder_.ReadText(kScheduleFileName));
    for (const StoredNotification& n : stored.notifications) scheduled_.push_back(FromStored(n));
  } catch (const std::exception& error) {
    Log::Error(std::string("Notification schedule cannot be read, starting empty: ") + error.what());
  }
}

void LocalNotifications::Save() const {
  StoredSchedule stored;
  for (const LocalNotification& n : scheduled_) stored.notifications.push_back(ToStored(n));
  try {
    folder_.WriteTextAtomically(kScheduleFileName, ToJsonText(stored));
  } catch (const std::exception& error) {
    Log::Error(std::string("Notification schedule cannot be saved: ") + error.what());
  }
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  const auto known = std::find_if(channels_.begin(), channels_.end(),
                                  [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (known != channels_.end()) {
    *known = channel;
  } else {
    channels_.push_back(channel);
  }
}

void LocalNotifications::Send(const LocalNotification& notification) {
  const bool registered = std::any_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) {
    return c.id == notification.channelId;
  });
  if (!registered) {
    Log::Warning("Notification channel " + notification.channelId + " is not registered; dropped \"" +
                 notification.title + "\"");
    return;
  }
  scheduled_.push_back(notification);
  Save();
}

void LocalNotifications::CancelAll() {
  scheduled_.clear();
  Save();
  presenter_->CloseAll();
}

std::shared_ptr<const NotificationPermissionRequest> LocalNotifications::RequestPermission() {
  auto request = std::make_shared<NotificationPermissionRequest>();
  permissionRequests_.push_back(request);
  return request;
}

void LocalNotifications::Pump(std::chrono::system_clock::time_point now) {
  for (const auto& request : permissionRequests_) request->status_ = NotificationPermissionStatus::Granted;
  permissionRequests_.clear();

  std::vector<LocalNotification> due;
  std::erase_if(scheduled_, [&](const LocalNotification& n) {
    if (n.fireTime > now) return false;
    due.push_back(n);
    return true;
  });
  if (due.empty()) return;
  // The schedule is saved before anything shows, so a crash cannot show one twice.
  Save();
  std::stable_sort(due.begin(), due.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
  for (const LocalNotification& n : due) presenter_->Show(n);
}

}  // namespace glimbo

#pragma once
// A request for the player's permission to post notifications. Its status reads Pending until
// the scheduler has the answer; the desktop always grants it, on the scheduler's next pump.
namespace glimbo {

enum class NotificationPermissionStatus { Pending, Granted };

class NotificationPermissionRequest {
 public:
  NotificationPermissionStatus Status() const { return status_; }

 private:
  friend class LocalNotifications;
  NotificationPermissionStatus status_ = NotificationPermissionStatus::Pending;
};

}  // namespace glimbo

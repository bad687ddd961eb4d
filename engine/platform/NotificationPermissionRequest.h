#pragma once
// A request for the player's permission to post notifications. Its status reads Pending until
// the scheduler has the answer, on a pump after the presenter knows it: the desktop always
// grants it, on the scheduler's next pump; a browser asks the player once.
namespace glimbo {

enum class NotificationPermissionStatus { Pending, Granted, Denied };

class NotificationPermissionRequest {
 public:
  NotificationPermissionStatus Status() const { return status_; }

 private:
  friend class LocalNotifications;
  NotificationPermissionStatus status_ = NotificationPermissionStatus::Pending;
};

}  // namespace glimbo

#pragma once
// What shows a due local notification on the desktop. LocalNotifications decides what is due;
// a presenter only puts it on the screen and can take back what it showed.
#include "engine/platform/LocalNotification.h"
#include "engine/platform/NotificationPermissionRequest.h"

namespace glimbo {

class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  // False when it could not be shown; the notification is consumed either way.
  virtual bool Show(const LocalNotification& notification) = 0;
  // Takes every notification this presenter showed off the screen.
  virtual void CloseAll() = 0;
  // Whether the player lets notifications be shown: asking may put the platform's question
  // to the player, whose answer Permission() gives once it is there. The desktop's presenters
  // need no permission.
  virtual void AskPermission() {}
  virtual NotificationPermissionStatus Permission() const { return NotificationPermissionStatus::Granted; }
};

}  // namespace glimbo

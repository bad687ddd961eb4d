#include "engine/platform/web/WebNotificationPresenter.h"

#include <fstream>
#include <sstream>

#include "engine/platform/web/WebStorage.h"

extern "C" {
// engine/platform/web/WebNotificationPresenter.js
int glimbo_notifications_permission();
int glimbo_notifications_ask();
int glimbo_notifications_show(const char* title, const char* text, const char* icon);
void glimbo_notifications_close_all();
}

namespace glimbo {

// A browser notification shows one picture: the large one, handed over as its SVG text (the
// page turns it into an address of its own), or none when it cannot be read.
bool WebNotificationPresenter::Show(const LocalNotification& notification) {
  std::ostringstream svg;
  if (!notification.largeIcon.empty()) svg << std::ifstream(iconFolder_ / (notification.largeIcon + ".svg")).rdbuf();
  return glimbo_notifications_show(notification.title.c_str(), notification.text.c_str(), svg.str().c_str()) != 0;
}

void WebNotificationPresenter::CloseAll() { glimbo_notifications_close_all(); }

void WebNotificationPresenter::AskPermission() {
  if (WebStorage::Get(kAskedKey)) return;
  if (glimbo_notifications_ask() != 0) WebStorage::Set(kAskedKey, "1");
}

NotificationPermissionStatus WebNotificationPresenter::Permission() const {
  switch (glimbo_notifications_permission()) {
    case 0:
      return NotificationPermissionStatus::Pending;
    case 1:
      return NotificationPermissionStatus::Granted;
    default:
      return NotificationPermissionStatus::Denied;
  }
}

}  // namespace glimbo

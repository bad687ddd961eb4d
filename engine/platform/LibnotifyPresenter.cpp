/*
 * Turns each due notification into a libnotify object, sends it to the desktop and keeps the
 * reference in shown_ until CloseAll() or the destructor releases it. The flag set in the
 * constructor gates both showing and the final shutdown.
 */
#include "engine/platform/LibnotifyPresenter.h"

#include <libnotify/notify.h>

#include "engine/core/Log.h"
#include "engine/platform/NotificationIcons.h"

namespace glimbo {

LibnotifyPresenter::LibnotifyPresenter(std::string appName, std::filesystem::path iconFolder)
    : iconFolder_(std::move(iconFolder)) {
  initialized_ = notify_init(appName.c_str()) != FALSE;
}

LibnotifyPresenter::~LibnotifyPresenter() {
  // Drops the references without asking the service to close anything, unlike CloseAll().
  for (NotifyNotification* notification : shown_) g_object_unref(notification);
  if (initialized_) notify_uninit();
}

std::string LibnotifyPresenter::IconFor(const std::string& name) const {
  return NotificationIconFor(iconFolder_, name);
}

void LibnotifyPresenter::WarnOnce(const std::string& reason) {
  if (warned_) return;
  warned_ = true;
  Log::Warning("Desktop notifications are unavailable: " + reason);
}

bool LibnotifyPresenter::Show(const LocalNotification& shown) {
  if (!initialized_) {
    WarnOnce("libnotify cannot start");
    return false;
  }
  const std::string icon = IconFor(shown.smallIcon);
  NotifyNotification* notification =
      notify_notification_new(shown.title.c_str(), shown.text.c_str(), icon.empty() ? nullptr : icon.c_str());
  const std::string image = IconFor(shown.largeIcon);
  // The large icon travels as a hint beside the small one; without a name the hint is left out.
  if (!image.empty()) notify_notification_set_hint_string(notification, "image-path", image.c_str());
  GError* error = nullptr;
  if (notify_notification_show(notification, &error) == FALSE) {
    WarnOnce(error != nullptr ? error->message : "the notification service refused it");
    if (error != nullptr) g_error_free(error);
    // A refused notification is released here and never enters shown_, so CloseAll() releases each
    // reference just once.
    g_object_unref(notification);
    return false;
  }
  shown_.push_back(notification);
  return true;
}

void LibnotifyPresenter::CloseAll() {
  for (NotifyNotification* notification : shown_) {
    notify_notification_close(notification, nullptr);
    g_object_unref(notification);
  }
  shown_.clear();
}

}  // namespace glimbo

#pragma once
// Due reminders in the browser, through the Notifications API while the game's page is open.
// The player is asked at most once, ever: not when the browser already has an answer
// (granted or denied), and not again after a question the player left unanswered (the page's
// storage remembers that it asked). Without the API, or without the player's leave, a
// notification is not shown (Show() is false) and the permission reads Denied.
#include <filesystem>

#include "engine/platform/NotificationPresenter.h"

namespace glimbo {

class WebNotificationPresenter : public NotificationPresenter {
 public:
  // The storage key that remembers that the player was asked.
  static constexpr const char* kAskedKey = "glimbo/notifications-asked";

  // The notification pictures ("icon_large" and the like) are the SVG files of this folder.
  explicit WebNotificationPresenter(std::filesystem::path iconFolder) : iconFolder_(std::move(iconFolder)) {}

  bool Show(const LocalNotification& notification) override;
  void CloseAll() override;
  void AskPermission() override;
  NotificationPermissionStatus Permission() const override;

 private:
  std::filesystem::path iconFolder_;
};

}  // namespace glimbo

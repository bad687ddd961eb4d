#pragma once
// Shows notifications through the desktop's notification service (libnotify over D-Bus). Icon
// names are found as NotificationIconFor says. Without a notification service or a D-Bus session nothing is
// shown: the first failure is logged as a warning, later ones are silent.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/NotificationPresenter.h"

typedef struct _NotifyNotification NotifyNotification;

namespace glimbo {

class LibnotifyPresenter : public NotificationPresenter {
 public:
  LibnotifyPresenter(std::string appName, std::filesystem::path iconFolder);
  ~LibnotifyPresenter() override;
  LibnotifyPresenter(const LibnotifyPresenter&) = delete;
  LibnotifyPresenter& operator=(const LibnotifyPresenter&) = delete;

  bool Show(const LocalNotification& notification) override;
  void CloseAll() override;

 private:
  std::string IconFor(const std::string& name) const;
  void WarnOnce(const std::string& reason);

  std::filesystem::path iconFolder_;
  bool initialized_ = false;
  bool warned_ = false;
  std::vector<NotifyNotification*> shown_;
};

}  // namespace glimbo

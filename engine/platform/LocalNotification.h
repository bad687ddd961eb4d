#pragma once
// The values the local notification scheduler works with: a channel (a kind of notification
// the player can tell apart in the desktop's settings) and one notification on a channel.
#include <chrono>
#include <string>

namespace glimbo {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
};

}  // namespace glimbo

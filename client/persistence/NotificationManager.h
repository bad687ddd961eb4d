#pragma once
// The game's two local notifications: the next daily word, and a reminder after three days
// without a daily fetch. Every successful fetch of the daily challenge schedules both afresh,
// so at most one of each is ever pending.
#include <cstdint>

#include "engine/core/Component.h"

namespace glimbo {

class NotificationManager : public Component {
 public:
  static inline NotificationManager* Instance = nullptr;

  static constexpr int INACTIVITY_NOTIFICATION_HOURS_DELAY = 72;
  static constexpr const char* DAILY_CHALLENGE_CHANNEL_ID = "daily_challenge";
  static constexpr const char* INACTIVITY_CHANNEL_ID = "inactivity";

  // Cancels everything, then schedules the inactivity reminder and the daily word.
  void ScheduleNotifications(std::int64_t dailyChallengeSecondsDelay);
  void CancelAllScheduledNotifications();
  void ScheduleDailyChallengeNotification(std::int64_t secondsDelay);
  void ScheduleInactivityNotification(int hoursDelay);
  // Asks the system once; the answer is not needed, a refused scheduler drops notifications.
  void RequestNotificationPermission();

 private:
  Routine RequestNotificationPermissionRoutine();
};

}  // namespace glimbo

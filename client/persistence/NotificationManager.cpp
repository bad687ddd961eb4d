/*
 * Schedules local notifications at the current wall time plus a delay. Both kinds go through Send,
 * which looks up the title and text at that moment, so their language is the one in force when
 * they are scheduled, not when they appear. Asking for permission is a separate routine that
 * scheduling does not wait for.
 */
#include "client/persistence/NotificationManager.h"

#include <chrono>

#include "client/presentation/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"

namespace glimbo {
namespace {

constexpr const char* kSmallIcon = "icon_small";
constexpr const char* kLargeIcon = "icon_large";

// Channel names and descriptions stay English: the desktop's settings list them.
void Send(const NotificationChannel& channel, TranslatedStatement title, TranslatedStatement text,
          std::chrono::seconds delay) {
  // The channel is registered before each send because the notification refers to it by id.
  LocalNotifications& scheduler = Platform::Notifications();
  scheduler.RegisterChannel(channel);
  scheduler.Send({channel.id, LocalizationManager::GetLocalizedText(title), LocalizationManager::GetLocalizedText(text),
                  kSmallIcon, kLargeIcon, Engine::Current().GetClock().WallNow() + delay});
}

}  // namespace

void NotificationManager::ScheduleNotifications(std::int64_t dailyChallengeSecondsDelay) {
  // This has to come first: the two calls below cancel nothing themselves, and cancelling after
  // them would remove what they had just scheduled.
  CancelAllScheduledNotifications();
  ScheduleInactivityNotification(INACTIVITY_NOTIFICATION_HOURS_DELAY);
  ScheduleDailyChallengeNotification(dailyChallengeSecondsDelay);
}

void NotificationManager::CancelAllScheduledNotifications() { Platform::Notifications().CancelAll(); }

void NotificationManager::ScheduleDailyChallengeNotification(std::int64_t secondsDelay) {
  Send({DAILY_CHALLENGE_CHANNEL_ID, "Daily Challenge", "Used for daily challenges"},
       TranslatedStatement::NotifDailyChallengeTitle, TranslatedStatement::NotifDailyChallengeText,
       std::chrono::seconds(secondsDelay));
}

// The hours convert to the seconds Send expects without loss: 72 hours become 259200 seconds.
void NotificationManager::ScheduleInactivityNotification(int hoursDelay) {
  Send({INACTIVITY_CHANNEL_ID, "Missed You", "Used for inactivity notifications"},
       TranslatedStatement::NotifInactivityTitle, TranslatedStatement::NotifInactivityText,
       std::chrono::hours(hoursDelay));
}

void NotificationManager::RequestNotificationPermission() { StartRoutine(RequestNotificationPermissionRoutine()); }

Routine NotificationManager::RequestNotificationPermissionRoutine() {
  // The request is a local of the coroutine, so it lives on while the routine is suspended and
  // keeps the raw pointer used by the wait valid.
  const auto request = Platform::Notifications().RequestPermission();
  // A named wait: GCC 12 destroys a lambda's captures twice when it is built inside co_await.
  const NotificationPermissionRequest* asked = request.get();
  // Any status other than Pending ends the wait, so a refusal finishes the routine just as a grant
  // does.
  auto answered = WaitUntil([asked] { return asked->Status() != NotificationPermissionStatus::Pending; });
  co_await answered;
}

}  // namespace glimbo

/*
 * Keeps a list of notifications in memory and in a JSON file, and hands those still to come to
 * user timers where it can. Sending, cancelling and pumping edit the entries, then rebuild the
 * public list and the file from them, so the entries are what counts. An entry's unit name decides
 * who shows it: with a name the timer does, with an empty one the pump does. Timer refusals and
 * permission answers are taken in only during a pump, so the frame loop has to keep calling it.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>

#include "common/json/JsonRecord.h"
#include "engine/core/Log.h"

namespace glimbo {
namespace {

// The stored form of a notification: the fire time as Unix milliseconds.
struct StoredNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // Whole milliseconds, so a reloaded fire time may be a fraction of a millisecond earlier than
  // the one sent.
  std::int64_t fireTimeMs = 0;
  // Empty when no timer holds the notification and the game has to show it itself.
  std::string timerUnit;
};
GLIMBO_JSON_RECORD(StoredNotification, channelId, title, text, smallIcon, largeIcon, fireTimeMs, timerUnit)

struct StoredSchedule {
  std::vector<StoredNotification> notifications;
};
GLIMBO_JSON_RECORD(StoredSchedule, notifications)

StoredNotification ToStored(const LocalNotification& n, const std::string& timerUnit) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(n.fireTime.time_since_epoch());
  // Filled by position, so this order must match the member order of StoredNotification; the
  // neighbouring strings would swap without a compile error.
  return {n.channelId, n.title, n.text, n.smallIcon, n.largeIcon, ms.count(), timerUnit};
}

LocalNotification FromStored(const StoredNotification& n) {
  return {n.channelId, n.title,     n.text,
          n.smallIcon, n.largeIcon, std::chrono::system_clock::time_point(std::chrono::milliseconds(n.fireTimeMs))};
}

// The local calendar day of a moment, comparable as a number.
int LocalDayOf(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_yday runs from 0 to 365, so a factor of 1000 keeps years apart: 5 March 2024 gives 2024 *
  // 1000 + 64 = 2024064, and 1 January 2025 gives 2025000.
  return (local.tm_year + 1900) * 1000 + local.tm_yday;
}

// A unit name holds letters, digits, "_" and "-" only.
std::string UnitNamePart(std::string_view text) {
  std::string part;
  // The cast matters because isalnum is undefined for negative char values, which bytes of
  // non-ASCII text can have. "daily.reward" becomes "daily_reward".
  for (const char c : text) part += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  return part;
}

}  // namespace

LocalNotifications::LocalNotifications(const DataFolder& folder, std::unique_ptr<NotificationPresenter> presenter,
                                       std::unique_ptr<UserTimerService> timers)
    : folder_(folder), presenter_(std::move(presenter)), timers_(std::move(timers)) {
  Load();
}

LocalNotifications::~LocalNotifications() = default;

std::string LocalNotifications::TimerUnitFor(const LocalNotification& notification) const {
  // The data folder is in the name, so the games of two players on one account keep apart.
  char folder[17];
  std::snprintf(folder, sizeof folder, "%016zx", std::hash<std::string>{}(folder_.Path().string()));
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(notification.fireTime.time_since_epoch());
  return "glimbo-" + std::string(folder) + "-" + UnitNamePart(notification.channelId) + "-" +
         std::to_string(ms.count());
}

void LocalNotifications::Load() {
  if (!folder_.Exists(kScheduleFileName)) return;
  try {
    const auto stored = FromJsonText<StoredSchedule>(folder_.ReadText(kScheduleFileName));
    for (const StoredNotification& n : stored.notifications) entries_.push_back({FromStored(n), n.timerUnit});
  } catch (const std::exception& error) {
    Log::Error(std::string("Notification schedule cannot be read, starting empty: ") + error.what());
  }
  // Fills the list directly instead of through Changed(), so starting up never rewrites the file;
  // an unreadable one stays on disk until the next change.
  for (const Entry& entry : entries_) scheduled_.push_back(entry.notification);
}

// Call after every edit of entries_. It rebuilds scheduled_, so references into Scheduled() do not
// survive it. A failed save is only logged: the session carries on with the schedule in memory.
void LocalNotifications::Changed() {
  scheduled_.clear();
  for (const Entry& entry : entries_) scheduled_.push_back(entry.notification);
  StoredSchedule stored;
  for (const Entry& entry : entries_) stored.notifications.push_back(ToStored(entry.notification, entry.timerUnit));
  try {
    folder_.WriteTextAtomically(kScheduleFileName, ToJsonText(stored));
  } catch (const std::exception& error) {
    Log::Error(std::string("Notification schedule cannot be saved: ") + error.what());
  }
}

// A known id has its channel replaced, not duplicated. Channels are not saved with the schedule,
// so they must be registered again in each run before Send().
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  const auto known = std::find_if(channels_.begin(), channels_.end(),
                                  [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (known != channels_.end()) {
    *known = channel;
  } else {
    channels_.push_back(channel);
  }
}

void LocalNotifications::Send(const LocalNotification& notification) {
  const bool registered = std::any_of(channels_.begin(), channels_.end(),
                                      [&](const NotificationChannel& c) { return c.id == notification.channelId; });
  if (!registered) {
    Log::Warning("Notification channel " + notification.channelId + " is not registered; dropped \"" +
                 notification.title + "\"");
    return;
  }
  Entry entry{notification, {}};
  // A fire time already past is no timer's: the game shows it on its next pump.
  if (timers_ && notification.fireTime > std::chrono::system_clock::now()) {
    const std::string unit = TimerUnitFor(notification);
    // A start refused here leaves the unit empty, so Pump() shows the notification. A refusal that
    // comes later is handled by TakeBackRefusedTimers().
    if (timers_->Start(unit, notification)) entry.timerUnit = unit;
  }
  entries_.push_back(std::move(entry));
  Changed();
}

void LocalNotifications::CancelAll() {
  std::vector<std::string> pendingTimers;
  const auto now = std::chrono::system_clock::now();
  for (const Entry& entry : entries_) {
    // Uses the stored unit name, which also covers timers started by an earlier run. Those whose
    // time has passed are left out, as there is nothing pending to stop.
    if (!entry.timerUnit.empty() && entry.notification.fireTime > now) pendingTimers.push_back(entry.timerUnit);
  }
  if (timers_) timers_->Stop(pendingTimers);
  entries_.clear();
  Changed();
  presenter_->CloseAll();
}

// Clearing the unit name hands the notification back to the game, and saving that keeps it so
// after a restart.
void LocalNotifications::TakeBackRefusedTimers() {
  if (!timers_) return;
  const auto refused = timers_->TakeFailedStarts();
  bool changed = false;
  for (Entry& entry : entries_) {
    if (!entry.timerUnit.empty() && std::find(refused.begin(), refused.end(), entry.timerUnit) != refused.end()) {
      entry.timerUnit.clear();
      changed = true;
    }
  }
  if (changed) Changed();
}

bool LocalNotifications::TimerCommandsRunning() const { return timers_ && timers_->CommandsRunning(); }

std::shared_ptr<const NotificationPermissionRequest> LocalNotifications::RequestPermission() {
  auto request = std::make_shared<NotificationPermissionRequest>();
  // Shared with the caller, so Pump() can write the answer into it later; even an answer known at
  // once waits for the next pump.
  permissionRequests_.push_back(request);
  presenter_->AskPermission();
  return request;
}

void LocalNotifications::Pump(std::chrono::system_clock::time_point now) {
  if (const auto answer = presenter_->Permission(); answer != NotificationPermissionStatus::Pending) {
    for (const auto& request : permissionRequests_) request->status_ = answer;
    permissionRequests_.clear();
  }

  if (timers_) timers_->Pump();
  // Must come before the due check below: a notification whose timer was just refused can then
  // still be shown in this same pump.
  TakeBackRefusedTimers();

  const std::size_t before = entries_.size();
  std::vector<LocalNotification> due;
  const int today = LocalDayOf(now);
  std::erase_if(entries_, [&](const Entry& entry) {
    const LocalNotification& n = entry.notification;
    // A fire time equal to now counts as due.
    if (n.fireTime > now) return false;
    // A timer has shown it; one due on an earlier day is not shown late.
    if (entry.timerUnit.empty() && LocalDayOf(n.fireTime) == today) due.push_back(n);
    return true;
  });
  if (entries_.size() == before) return;
  // The schedule is saved before anything shows, so a crash cannot show one twice.
  Changed();
  // Entries stand in sending order, not by time; the stable sort shows the earliest first and
  // keeps sending order for equal times.
  std::stable_sort(due.begin(), due.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
  for (const LocalNotification& n : due) presenter_->Show(n);
}

}  // namespace glimbo

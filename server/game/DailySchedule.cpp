/*
 * Places a player in the daily calendar from two clocks, the service's and the device's. ScaleOf
 * splits their difference into a zone offset and a remaining clock error; LocalDay and Day work
 * from that split, and At combines them for the present moment. Nothing is stored but the launch
 * day, so equal inputs give equal answers.
 */
#include "server/game/DailySchedule.h"

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

namespace glimbo::service {
namespace {

constexpr std::int64_t kDaySeconds = 86'400;

// Division in C++ truncates toward zero, which would put the second before 1970 in day 0; here -1
// / 86400 gives -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
  return quotient;
}

std::string LocalDateTime(std::int64_t localSeconds) {
  using namespace std::chrono;
  const std::int64_t day = FloorDiv(localSeconds, kDaySeconds);
  // Since the day was rounded down, this stays within 0 to 86399 even for negative times.
  const std::int64_t secondOfDay = localSeconds - day * kDaySeconds;
  const year_month_day date{sys_days{days{day}}};
  return fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                     secondOfDay % 3600 / 60, secondOfDay % 60);
}

}  // namespace

DailySchedule::Scale DailySchedule::ScaleOf(std::int64_t serviceNowSeconds, std::int64_t deviceTs) {
  // Service time + scaleShift is the device's scale; + zoneOffset is the player's wall clock.
  const std::int64_t scaleShift = deviceTs - serviceNowSeconds;
  // A shift of 7200 counts wholly as zone, leaving toDeviceScale 0. A shift of 100000 exceeds the
  // 50400 limit, so the zone is 0 and all 100000 goes to toDeviceScale.
  const bool plausibleZone = scaleShift >= -kLargestZoneOffsetSeconds && scaleShift <= kLargestZoneOffsetSeconds;
  const std::int64_t zoneOffset = plausibleZone ? scaleShift : 0;
  return {serviceNowSeconds + zoneOffset, scaleShift - zoneOffset};
}

std::int64_t DailySchedule::LocalDay(std::int64_t serviceNowSeconds, std::int64_t deviceTs) const {
  return FloorDiv(ScaleOf(serviceNowSeconds, deviceTs).localNow, kDaySeconds);
}

DailyMoment DailySchedule::Day(std::int64_t localDay, std::int64_t serviceNowSeconds, std::int64_t deviceTs) const {
  const Scale scale = ScaleOf(serviceNowSeconds, deviceTs);
  DailyMoment moment;
  moment.dayNo = localDay - launchDay_ + 1;
  moment.activateTs = localDay * kDaySeconds + scale.toDeviceScale;
  // The two terms add up to deviceTs in either case of ScaleOf.
  moment.currentTs = scale.localNow + scale.toDeviceScale;
  moment.nextWordTs = (localDay + 1) * kDaySeconds + scale.toDeviceScale;
  moment.dt = LocalDateTime(localDay * kDaySeconds);
  return moment;
}

std::optional<DailyMoment> DailySchedule::At(std::int64_t serviceNowSeconds, std::int64_t deviceTs) const {
  const std::int64_t localDay = LocalDay(serviceNowSeconds, deviceTs);
  if (localDay < launchDay_) return std::nullopt;
  DailyMoment moment = Day(localDay, serviceNowSeconds, deviceTs);
  // Day left the midnight here; the present moment needs the running time.
  moment.dt = LocalDateTime(ScaleOf(serviceNowSeconds, deviceTs).localNow);
  return moment;
}

std::optional<std::int64_t> ParseCivilDate(const std::string& text) {
  using namespace std::chrono;
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  char tail = 0;
  // The %c catches leftovers: a fourth conversion means text followed the day, so exactly three
  // are required.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  const year_month_day date{year{y}, month{m}, day{d}};
  // Scanning accepts 2023-02-30; only this check refuses it.
  if (!date.ok()) return std::nullopt;
  return sys_days{date}.time_since_epoch().count();
}

}  // namespace glimbo::service

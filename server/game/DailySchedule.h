#pragma once
// When the daily word changes for a player: at the player's local midnight. The device
// sends its clock read as if it were UTC ("device_ts"); its distance from the service clock
// is the device's offset, taken as UTC when it is more than 14 hours away (no time zone is).
// Every time in the answer is on the device's scale, so the game can count down with its
// own clock.
#include <cstdint>
#include <optional>
#include <string>

namespace glimbo::service {

struct DailyMoment {
  std::int64_t dayNo = 0;       // 1 on the launch date, consecutive after it
  std::int64_t activateTs = 0;  // the local midnight that began this day, device scale
  std::int64_t currentTs = 0;   // the service clock, device scale
  std::int64_t nextWordTs = 0;  // the next local midnight, device scale
  std::string dt;               // local "yyyy-MM-dd HH:mm:ss"
};

inline constexpr std::int64_t kLargestZoneOffsetSeconds = 14 * 3600;

class DailySchedule {
 public:
  // `launchDay` counts days since 1970-01-01.
  explicit DailySchedule(std::int64_t launchDay) : launchDay_(launchDay) {}

  // Nothing before the launch date: there is no challenge yet.
  std::optional<DailyMoment> At(std::int64_t serviceNowSeconds, std::int64_t deviceTs) const;
  // The player's calendar day now, as days since 1970-01-01.
  std::int64_t LocalDay(std::int64_t serviceNowSeconds, std::int64_t deviceTs) const;
  // Day `localDay` of the player's calendar, from the launch date up to today, as seen now:
  // its dt is the midnight that began it, its timestamps on the device's scale.
  DailyMoment Day(std::int64_t localDay, std::int64_t serviceNowSeconds, std::int64_t deviceTs) const;
  std::int64_t LaunchDay() const { return launchDay_; }

 private:
  struct Scale {
    std::int64_t localNow;       // the player's wall clock, as seconds since 1970 read as UTC
    std::int64_t toDeviceScale;  // from that clock to the device's scale
  };
  static Scale ScaleOf(std::int64_t serviceNowSeconds, std::int64_t deviceTs);

  std::int64_t launchDay_;
};

// "yyyy-MM-dd" as days since 1970-01-01; nothing for another text or an impossible date.
std::optional<std::int64_t> ParseCivilDate(const std::string& text);

}  // namespace glimbo::service

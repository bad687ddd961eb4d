#pragma once
// Time and date helpers of the daily card, the calendar and the preferences. Dates are
// "yyyy-MM-dd" on the device's local clock; the device timestamp is the local wall-clock time
// read as if it were UTC, so it runs ahead of Unix time by the device's UTC offset.
#include <cstdint>
#include <string>

namespace glimbo {

class TimeHelper {
 public:
  static constexpr std::int64_t SECOND = 1;
  static constexpr std::int64_t MINUTE = 60;
  static constexpr std::int64_t HOUR = 3600;
  static constexpr std::int64_t DAY = 86400;

  static std::int64_t GetHours(std::int64_t seconds) { return (seconds % DAY) / HOUR; }
  static std::int64_t GetMinutes(std::int64_t seconds) { return (seconds % HOUR) / MINUTE; }
  static std::int64_t GetSeconds(std::int64_t seconds) { return seconds % MINUTE; }
  static std::string GetHoursWellFormatted(std::int64_t seconds);
  static std::string GetMinutesWellFormatted(std::int64_t seconds);
  static std::string GetSecondsWellFormatted(std::int64_t seconds);

  static std::string GetNowYearMonthDay();
  static double GetDeviceTs();
  static std::string GetYearMonthDayFormatted(int year, int month, int day);
};

}  // namespace glimbo

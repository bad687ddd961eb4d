#include "client/persistence/TimeHelper.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"

namespace glimbo {
namespace {

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The device's local wall clock from the engine's clock, so tests can set the date.
std::tm LocalNow(double& fractionOfSecond) {
  const auto now = Engine::Current().GetClock().WallNow();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  fractionOfSecond = std::chrono::duration<double>(now - seconds).count();
  const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

std::string TimeHelper::GetHoursWellFormatted(std::int64_t seconds) { return TwoDigits(GetHours(seconds)); }
std::string TimeHelper::GetMinutesWellFormatted(std::int64_t seconds) { return TwoDigits(GetMinutes(seconds)); }
std::string TimeHelper::GetSecondsWellFormatted(std::int64_t seconds) { return TwoDigits(GetSeconds(seconds)); }

std::string TimeHelper::GetYearMonthDayFormatted(int year, int month, int day) {
  return std::to_string(year) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

std::string TimeHelper::GetNowYearMonthDay() {
  double fraction = 0;
  const std::tm local = LocalNow(fraction);
  return GetYearMonthDayFormatted(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

double TimeHelper::GetDeviceTs() {
  double fraction = 0;
  std::tm local = LocalNow(fraction);
  // timegm reads the broken-down local time as UTC: the wall clock without its zone.
  return static_cast<double>(timegm(&local)) + fraction;
}

}  // namespace glimbo

#pragma once
// The device time the analytics events carry.
#include <cstdint>

namespace BorvikAnalytics::Utils {

class DateTimeUtils {
 public:
  // The current UTC time as whole seconds since 1970-01-01 00:00:00 UTC, from the engine's
  // clock while an engine runs (so tests can set it), else from the system clock.
  static std::int64_t GetDeviceTimestamp();
};

}  // namespace BorvikAnalytics::Utils

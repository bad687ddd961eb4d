/*
 * Gives the device time in whole seconds, rounded down, so 12.9 seconds after the epoch gives 12.
 */
#include "client/analytics/DateTimeUtils.h"

#include <chrono>

#include "engine/core/Engine.h"

namespace BorvikAnalytics::Utils {

std::int64_t DateTimeUtils::GetDeviceTimestamp() {
  const auto now =
      glimbo::Engine::HasCurrent() ? glimbo::Engine::Current().GetClock().WallNow() : std::chrono::system_clock::now();
  return std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace BorvikAnalytics::Utils

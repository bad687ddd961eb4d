/*
 * Shows the analytics client in use: set-up first, then the same test event after several delays.
 * Each delay has its own routine, and the event's date is built from the engine's clock, so an
 * engine must be running.
 */
#include "client/analytics/Example.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "client/analytics/Analytics.h"
#include "engine/core/Engine.h"

namespace BorvikAnalytics::Example {

void Example::Awake() {
  Analytics::Initialize();
  // The routines run side by side, so the delays count from the same start and do not add up.
  for (const double delay : TEST_EVENT_DELAYS) StartRoutine(SendTestEventAfter(delay));
}

glimbo::Routine Example::SendTestEventAfter(double seconds) {
  co_await glimbo::WaitSeconds(seconds);
  SendTestEvent();
}

void Example::SendTestEvent() {
  // CreateEvent may give nothing, and then no event is sent.
  if (auto event = Analytics::CreateEvent("Test")) {
    event->AddParameter("level", 1)
        .AddParameter("points", 15.5f)
        .AddParameter("date", LocalDateTimeWithOffset())
        .Send();
  }
}

std::string Example::LocalDateTimeWithOffset() {
  const auto now = glimbo::Engine::Current().GetClock().WallNow();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const int offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  // The sign is printed on its own, so hours and minutes come from the absolute value: -12600
  // seconds are -210 minutes, printed as "-03:30".
  const int absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offsetMinutes < 0 ? '-' : '+', absolute / 60,
                absolute % 60);
  return text;
}

}  // namespace BorvikAnalytics::Example

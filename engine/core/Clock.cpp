/*
 * Reads real time from the standard clocks, or builds a fake date as a start plus the stepped
 * seconds.
 */
#include "engine/core/Clock.h"

namespace glimbo {

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock::WallTime SystemClock::WallNow() const { return std::chrono::system_clock::now(); }

FakeClock::FakeClock(WallTime start) : start_(start) {}

Clock::WallTime FakeClock::WallNow() const {
  return start_ +
         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed_));
}

// Takes the stepped seconds back out, so WallNow() gives exactly this date: after 10 seconds,
// start_ becomes now minus 10.
void FakeClock::SetWallNow(WallTime now) {
  start_ =
      now - std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed_));
}

}  // namespace glimbo

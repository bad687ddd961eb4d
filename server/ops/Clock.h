#pragma once
// The service clock: milliseconds since the Unix epoch. Instances that share a database
// must keep their clocks in step (NTP), since match clocks are compared across them.
#include <chrono>
#include <cstdint>

namespace glimbo::service {

inline std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace glimbo::service

#pragma once
// The service clock: milliseconds since the Unix epoch. Instances that share a database
// must keep their clocks in step (NTP), since match clocks are compared across them.
//
// A test may drive the clock instead of waiting for it: with GLIMBO_TEST_CLOCK naming a file
// of eight bytes, the clock runs ahead of the system's by the milliseconds the file holds (a
// signed 64-bit number in the machine's byte order), which the test raises as it goes. Time
// passed that way passed with the service listening: it is no outage.
#include <cstdint>

namespace glimbo::service {

std::int64_t NowMs();
// How far a test has moved the clock ahead; 0 when no test drives it.
std::int64_t TestClockAheadMs();

}  // namespace glimbo::service

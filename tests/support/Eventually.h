#pragma once
// Waits for what a system under test does in its own time (a flush, a sweep, a listener, a
// process coming up): asks again after a short pause until the condition holds or the limit
// has passed. Never for time the test can drive (TestClock).
#include <chrono>
#include <functional>

namespace glimbo::testing {

// Whether `condition` held within `limit`; it is asked at least once.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5),
                std::chrono::milliseconds pause = std::chrono::milliseconds(20));

}  // namespace glimbo::testing

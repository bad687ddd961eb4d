#pragma once
// Waiting in a test for what a real process does in its own time, such as a service that
// settles a match some beats after its clock passed the end. The condition is asked again
// every `pause` until it holds or `limit` has passed: the limit is for a machine many times
// slower than a quiet one, where a quiet one goes on as soon as the condition holds.
#include <chrono>
#include <thread>

namespace glimbo::testing {

// Whether `condition()` held before the limit.
template <typename Condition>
bool Eventually(Condition&& condition, std::chrono::milliseconds limit = std::chrono::seconds(30),
                std::chrono::milliseconds pause = std::chrono::milliseconds(50)) {
  for (const auto until = std::chrono::steady_clock::now() + limit;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(pause);
  }
}

}  // namespace glimbo::testing

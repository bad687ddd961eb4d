/*
 * Polls a condition against a monotonic deadline, so changes to the system time neither stretch
 * nor cut the wait.
 */
#include "tests/support/Eventually.h"

#include <thread>

namespace glimbo::testing {

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                std::chrono::milliseconds pause) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    // The wait can overrun the limit by about one pause.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

}  // namespace glimbo::testing

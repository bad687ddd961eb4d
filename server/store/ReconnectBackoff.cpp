/*
 * Hands out the stored pause, then doubles it: a longest of 30 ms gives 5, 10, 20, 30, 30.
 */
#include "server/store/ReconnectBackoff.h"

#include <algorithm>

namespace glimbo::service {

// At least 1 ms, since doubling zero stays zero.
ReconnectBackoff::ReconnectBackoff(std::chrono::milliseconds longest)
    : longest_(std::max(longest, std::chrono::milliseconds(1))), next_(First()) {}

std::chrono::milliseconds ReconnectBackoff::Failed() {
  const std::chrono::milliseconds pause = next_;
  next_ = std::min(next_ * 2, longest_);
  return pause;
}

}  // namespace glimbo::service

#pragma once
// The pauses between attempts to reach a store that is down. A database that restarts is
// back within a fraction of a second, so the first pause is a few milliseconds; each failed
// attempt doubles it, up to the longest, so a long outage costs the database one attempt per
// longest pause. A success starts again from the first.
#include <algorithm>
#include <chrono>

namespace glimbo::service {

class ReconnectBackoff {
 public:
  static constexpr std::chrono::milliseconds kFirstPause{5};

  explicit ReconnectBackoff(std::chrono::milliseconds longest);

  // After a failed attempt: the pause before the next one.
  std::chrono::milliseconds Failed();
  void Succeeded() { next_ = First(); }
  std::chrono::milliseconds Longest() const { return longest_; }

 private:
  std::chrono::milliseconds First() const { return std::min(kFirstPause, longest_); }

  std::chrono::milliseconds longest_;
  std::chrono::milliseconds next_;
};

}  // namespace glimbo::service

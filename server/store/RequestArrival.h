#pragma once
// When the request that a thread serves arrived in full. The store's time limit counts from
// then, not from when a worker got to the request: a change whose request waited for a worker,
// or sat in an instance that was frozen, past the limit is refused rather than made after its
// client (or the balancer in front) was told it failed. Store work of the service's own, which
// no request asked for, counts from when it asks.
#include <chrono>
#include <optional>

namespace glimbo::service {

class RequestArrival {
 public:
  // While it lives, the store calls of this thread serve a request that arrived at `arrived`.
  explicit RequestArrival(std::chrono::steady_clock::time_point arrived);
  ~RequestArrival();
  RequestArrival(const RequestArrival&) = delete;
  RequestArrival& operator=(const RequestArrival&) = delete;

  // The time by which a store call made now on this thread must be done: `limit` after the
  // arrival of the request it serves, or after now when it serves none.
  static std::chrono::steady_clock::time_point Deadline(std::chrono::milliseconds limit);

 private:
  std::optional<std::chrono::steady_clock::time_point> outer_;
};

}  // namespace glimbo::service

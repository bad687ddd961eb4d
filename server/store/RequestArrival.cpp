/*
 * Keeps one arrival time per thread, which each scope replaces and its end puts back, so scopes
 * can nest.
 */
#include "server/store/RequestArrival.h"

namespace glimbo::service {
namespace {

thread_local std::optional<std::chrono::steady_clock::time_point> servedArrival;

}  // namespace

RequestArrival::RequestArrival(std::chrono::steady_clock::time_point arrived) : outer_(servedArrival) {
  servedArrival = arrived;
}

// Scopes must end in reverse order, on the thread that made them.
RequestArrival::~RequestArrival() { servedArrival = outer_; }

std::chrono::steady_clock::time_point RequestArrival::Deadline(std::chrono::milliseconds limit) {
  return (servedArrival ? *servedArrival : std::chrono::steady_clock::now()) + limit;
}

}  // namespace glimbo::service

/*
 * Builds the waits that a routine suspends on and manages the coroutine's lifetime. The wait
 * functions only describe when to resume; co_await stores that in the promise, where the scheduler
 * reads it. A Routine destroys its coroutine unless Release has handed it on.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace glimbo {

// Returning normally takes the coroutine to its final suspend, so a failed routine counts as done
// and the exception doesn't reach whoever resumed it.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("A frame routine failed: ") + e.what());
  } catch (...) {
    Log::Error("A frame routine failed with an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

routine_detail::WaitAwaiter WaitSeconds(double seconds) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Seconds;
  wait.resumeAt = Time::time() + seconds;
  return {std::move(wait)};
}

routine_detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }

routine_detail::WaitAwaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}}}; }

routine_detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

routine_detail::WaitAwaiter Await(std::shared_ptr<const AsyncOperation> operation) {
  // A null operation counts as done, so awaiting one ends at the next check instead of hanging.
  return WaitUntil([operation = std::move(operation)] { return operation == nullptr || operation->IsDone(); });
}

}  // namespace glimbo

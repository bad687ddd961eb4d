#pragma once
// Frame routines: sequences of steps run by the frame loop that wait between their steps.
//
//   Routine Reveal() {
//     for (auto* box : boxes) { box->Flip(); co_await WaitSeconds(0.1); }
//   }
//   handle = StartRoutine(Reveal());
//
// A routine is owned by the component that started it and ends when that component's object
// is hidden or when its handle is stopped. Its parameters are copied into it, so pass values,
// not references to things that may go away.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"

namespace glimbo {

class AsyncOperation;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, Seconds, Until };
  Kind kind = Kind::None;
  double resumeAt = 0;              // Seconds: the engine time to resume at
  std::function<bool()> condition;  // Until: resume once it holds
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to whoever runs it.
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Identifies a started routine; stopping a finished or stopped routine does nothing.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  void Reset() { id = 0; }
};

namespace routine_detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Waits until the engine time has advanced by at least this many seconds.
routine_detail::WaitAwaiter WaitSeconds(double seconds);
// Waits for the next frame.
routine_detail::WaitAwaiter NextFrame();
// Waits for the end of the current frame, after drawing.
routine_detail::WaitAwaiter EndOfFrame();
// Checks the condition once per frame and goes on once it holds.
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Waits until the operation is done (an HTTP exchange, a dependency check).
routine_detail::WaitAwaiter Await(std::shared_ptr<const AsyncOperation> operation);

}  // namespace glimbo

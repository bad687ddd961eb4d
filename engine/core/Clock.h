#pragma once
// Where the engine's time comes from. The window's loop measures real seconds with the
// system clock; tests use a fake one that only moves when a frame is stepped, and whose
// wall-clock date can be set, so days and countdowns can be tested.
#include <chrono>

namespace glimbo {

class Clock {
 public:
  using WallTime = std::chrono::system_clock::time_point;
  virtual ~Clock() = default;
  // Monotonic seconds, for measuring the length of a frame.
  virtual double MonotonicSeconds() const = 0;
  // The device's wall clock.
  virtual WallTime WallNow() const = 0;
  // Called by the engine at the start of every frame with its length.
  virtual void FrameStepped(double seconds) = 0;
};

class SystemClock final : public Clock {
 public:
  double MonotonicSeconds() const override;
  WallTime WallNow() const override;
  void FrameStepped(double) override {}
};

class FakeClock final : public Clock {
 public:
  explicit FakeClock(WallTime start = WallTime(std::chrono::hours(24 * 20000)));
  double MonotonicSeconds() const override { return elapsed_; }
  WallTime WallNow() const override;
  void FrameStepped(double seconds) override { elapsed_ += seconds; }
  void SetWallNow(WallTime now);
  // Moves the wall clock without stepping a frame (a device clock change, a long sleep).
  void AdvanceWall(std::chrono::seconds by) { start_ += by; }

 private:
  WallTime start_;
  double elapsed_ = 0;
};

}  // namespace glimbo

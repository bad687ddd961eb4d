#pragma once
// The frame loop's clock as game code reads it. The engine sets it at the start of every
// frame; tests drive it with Engine::Step(dt), so nothing here reads the wall clock.
#include <cstdint>

namespace glimbo {

class Time {
 public:
  // Seconds since the game started, as of the start of this frame.
  static double time() { return time_; }
  // Seconds since the previous frame.
  static double deltaTime() { return deltaTime_; }
  static double realtimeSinceStartup() { return time_; }
  static std::int64_t frameCount() { return frameCount_; }

 private:
  friend class Engine;
  static inline double time_ = 0;
  static inline double deltaTime_ = 0;
  static inline std::int64_t frameCount_ = 0;
};

}  // namespace glimbo

// An idle loop sleeps until the earliest frame anything asked for: a routine's wait, a wake
// a step asked for in the last frame, or a service that waits for something.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"

namespace glimbo {
namespace {

// Asks, in every frame, for a frame within `seconds` when set.
class ClockWatcher : public Component {
 public:
  std::optional<double> seconds;
  Routine Wait(double wait) { co_await WaitSeconds(wait); }

 protected:
  void Update() override {
    if (seconds) Engine::Current().WakeAfter(*seconds);
  }
};

TEST(IdleWake, TheEarliestAskedForWins) {
  struct Case {
    const char* name;
    std::optional<double> routineWait, watcher, service;
    std::optional<double> wakeAt;  // game time; the frame runs from 0 to 0.5
  };
  const Case cases[] = {
      {"nothing asks: sleep until input", {}, {}, {}, {}},
      {"a routine's wait", 3.0, {}, {}, 3.0},
      {"a step's wake before the routine's", 3.0, 1.0, {}, 1.5},
      {"a service's wake before both", 3.0, 1.0, 0.25, 0.75},
      {"a wake asked in the past is due at once", {}, -2.0, {}, 0.5},
  };
  for (const Case& c : cases) {
    Engine engine(std::make_unique<FakeClock>());
    auto& watcher = engine.Root().AddChild("Watcher").AddComponent<ClockWatcher>();
    watcher.seconds = c.watcher;
    if (c.service) engine.AddWakeSource([&c] { return c.service; });
    engine.Start();
    if (c.routineWait) watcher.StartRoutine(watcher.Wait(*c.routineWait));
    engine.Step(0.5);
    const std::optional<double> wake = engine.NextTimedWake();
    ASSERT_EQ(wake.has_value(), c.wakeAt.has_value()) << c.name;
    if (wake) {
      EXPECT_NEAR(*wake, *c.wakeAt, 1e-9) << c.name;
    }
  }
}

TEST(IdleWake, AStepsWakeHoldsForTheFrameThatAskedOnly) {
  Engine engine(std::make_unique<FakeClock>());
  auto& watcher = engine.Root().AddChild("Watcher").AddComponent<ClockWatcher>();
  watcher.seconds = 2.0;
  engine.Start();
  engine.Step(0.1);
  ASSERT_TRUE(engine.NextTimedWake().has_value());
  watcher.seconds.reset();  // it waits no more
  engine.Step(0.1);
  EXPECT_FALSE(engine.NextTimedWake().has_value());
}

}  // namespace
}  // namespace glimbo

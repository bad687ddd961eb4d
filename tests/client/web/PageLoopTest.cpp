// The page loop's own decisions, without a page: where the game's canvas sits in a page of a
// given size, where a tap lands on it, how long the loop may sleep after a frame, which frames
// draw, and a chosen screen's loop that stands still.
#include "client/web/PageLoop.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/core/PointerTarget.h"

namespace glimbo {
namespace {

class Waiter : public Component {
 public:
  Routine WaitFor(double seconds) { co_await WaitSeconds(seconds); }
  Routine EveryFrame() {
    for (;;) co_await NextFrame();
  }
};

// The whole canvas, taking every press.
class Catcher : public Component, public PointerTarget {
 public:
  std::optional<Vec2> pressedAt;
  bool BlocksPointer() const override { return true; }
  bool ReactsToPointer() const override { return true; }
  void PointerDown(Vec2 canvasPoint) override { pressedAt = canvasPoint; }
};

class PageLoopTest : public ::testing::Test {
 protected:
  PageLoopTest()
      : engine_(std::make_unique<FakeClock>()), loop_(engine_), catcher_(engine_.Root().AddComponent<Catcher>()) {
    engine_.Start();
  }
  // Where on the canvas a tap at this point of the page lands, if it does.
  std::optional<Vec2> Tapped(Vec2 cssPoint) {
    catcher_.pressedAt.reset();
    loop_.Pointer(0, cssPoint.x, cssPoint.y);
    loop_.Pointer(2, cssPoint.x, cssPoint.y);
    loop_.Frame(frameTime_ += 0.02);
    return catcher_.pressedAt;
  }

  Engine engine_;
  PageLoop loop_;
  Catcher& catcher_;
  double frameTime_ = 0;
};

struct PageCase {
  const char* name;
  Vec2 page;
  Vec2 canvas;
  Vec2 tapAtPageCentre;
};

TEST_F(PageLoopTest, TheCanvasKeepsAPhonesShapeAndTapsLandWhereTheyAreDrawn) {
  const PageCase cases[] = {
      // A phone in portrait: the canvas fills it, taller than the default.
      {"phone", {390, 844}, {420, 909}, {210, 454.5f}},
      // A wide desktop window: letterboxed at the widest phone shape, centred.
      {"desktop", {1280, 800}, {420, 677}, {210, 338.5f}},
      // A phone on its side is as wide: letterboxed the same way.
      {"landscape phone", {844, 390}, {420, 677}, {210, 338.5f}},
  };
  for (const PageCase& c : cases) {
    loop_.Resize(c.page.x, c.page.y, 3);
    EXPECT_EQ(engine_.CanvasSize().x, c.canvas.x) << c.name;
    EXPECT_EQ(engine_.CanvasSize().y, c.canvas.y) << c.name;
    const auto centre = Tapped({c.page.x / 2, c.page.y / 2});
    ASSERT_TRUE(centre) << c.name;
    EXPECT_NEAR(centre->x, c.tapAtPageCentre.x, 0.01) << c.name;
    EXPECT_NEAR(centre->y, c.tapAtPageCentre.y, 0.01) << c.name;
  }
  // On the desktop page, a tap on the letterbox beside the canvas reaches nothing.
  loop_.Resize(1280, 800, 1);
  EXPECT_FALSE(Tapped({10, 400}));
}

TEST_F(PageLoopTest, AnIdleGameSleepsUntilItsNextTimedWakeAndAMovingOneAsksForEveryFrame) {
  auto& waiter = engine_.Root().AddChild("Waiter").AddComponent<Waiter>();
  EXPECT_LT(loop_.Frame(10.0), 0);  // nothing waits: asleep until the page wakes it
  waiter.StartRoutine(waiter.WaitFor(0.04));
  EXPECT_NEAR(loop_.Frame(10.001), 0.04, 0.002);  // the routine's wake
  EXPECT_LT(loop_.Frame(10.05), 0);               // ... came, and nothing waits any more
  // A long wait is slept through in one go, and the game's time moves on by all of it.
  waiter.StartRoutine(waiter.WaitFor(5));
  EXPECT_NEAR(loop_.Frame(10.06), 5, 0.01);
  const double beforeSleep = Time::time();
  EXPECT_LT(loop_.Frame(15.07), 0);
  EXPECT_NEAR(Time::time() - beforeSleep, 5.01, 1e-9);
  // A wake weeks ahead is slept towards in days: a browser runs a longer timer at once.
  RoutineHandle weeks = waiter.StartRoutine(waiter.WaitFor(30 * 24 * 3600));
  EXPECT_DOUBLE_EQ(loop_.Frame(15.08), 24 * 3600);
  waiter.StopRoutine(weeks);

  RoutineHandle ticking = waiter.StartRoutine(waiter.EveryFrame());
  loop_.Frame(15.09);
  EXPECT_EQ(loop_.Frame(15.1), 0);  // the next animation frame at once
  // While something moves, a stall is not played out as one long frame.
  const double beforeStall = Time::time();
  EXPECT_EQ(loop_.Frame(25.0), 0);
  EXPECT_NEAR(Time::time() - beforeStall, 0.25, 1e-9);
  waiter.StopRoutine(ticking);
  loop_.Frame(25.01);
  EXPECT_LT(loop_.Frame(25.02), 0);
}

TEST_F(PageLoopTest, OnlyAFrameInWhichSomethingChangedDraws) {
  loop_.Resize(390, 844, 3);
  loop_.Frame(1.0);
  const long drawn = loop_.FramesDrawn();
  EXPECT_GE(drawn, 1);
  for (int frame = 1; frame < 30; ++frame) loop_.Frame(1.0 + 0.1 * frame);
  EXPECT_EQ(loop_.FramesDrawn(), drawn);
  EXPECT_EQ(loop_.FramesRun(), 30);
  Redraw::Request();
  loop_.Frame(4.0);
  EXPECT_EQ(loop_.FramesDrawn(), drawn + 1);
}

TEST_F(PageLoopTest, AChosenScreenStandsStillAndTakesNoInput) {
  PageLoop still(engine_, PageLoop::Pace::StandingStill);
  still.Resize(390, 844, 3);
  const double startedAt = engine_.GetClock().MonotonicSeconds();
  EXPECT_LT(still.Frame(10.0), 0);  // no frame until the page wakes it
  still.Pointer(0, 195, 422);
  still.Pointer(2, 195, 422);
  EXPECT_LT(still.Frame(20.0), 0);
  EXPECT_EQ(engine_.GetClock().MonotonicSeconds(), startedAt);
  EXPECT_FALSE(catcher_.pressedAt);
}

}  // namespace
}  // namespace glimbo

/*
 * Checks when routines resume, how they interleave and what ends them. Recorder's coroutines write
 * a name, often with the frame number, each time they get past a wait. The fixture starts an
 * engine with one recorder, and the tests step it by chosen times and compare the log, so an entry
 * such as a@3 proves the frame as well as the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace glimbo {
namespace {

// Records the frame at which each step of its routines ran.
class Recorder : public Component {
 public:
  std::vector<std::string> log;

  // Parameters are taken by value so that the coroutine keeps its own copies while suspended; a
  // reference to a caller's temporary would dangle by the time it resumes.
  Routine WaitThenMark(double seconds, std::string name) {
    co_await WaitSeconds(seconds);
    log.push_back(name + "@" + std::to_string(Time::frameCount()));
  }
  // Logs before it waits, so the first entry appears during StartRoutine and the next one a frame
  // later.
  Routine Ticks(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
      log.push_back(name + std::to_string(i));
      co_await NextFrame();
    }
  }
  Routine AtEndOfFrame() {
    co_await EndOfFrame();
    log.push_back("end@" + std::to_string(Time::frameCount()));
  }
  Routine UntilDone(std::shared_ptr<AsyncOperation> op) {
    co_await Await(op);
    log.push_back("done@" + std::to_string(Time::frameCount()));
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : engine(std::make_unique<FakeClock>()) {
    owner = &engine.Root().AddChild("Owner");
    recorder = &owner->AddComponent<Recorder>();
    engine.Start();
  }
  Engine engine;
  SceneObject* owner;
  Recorder* recorder;
};

// After two steps 0.09 seconds have passed, short of 0.1; the third brings the total to 0.1 and
// the routine resumes in frame 3.
TEST_F(RoutineTest, AWaitResumesOnTheFirstFrameItsTimeHasCome) {
  recorder->StartRoutine(recorder->WaitThenMark(0.1, "a"));
  engine.Step(0.05);
  engine.Step(0.04);
  EXPECT_TRUE(recorder->log.empty());
  engine.Step(0.01);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"a@3"});
}

// A thirtieth has no exact binary form, so three of them may not sum to exactly 0.1. The wait must
// still end on the third frame and not slip to a fourth.
TEST_F(RoutineTest, ThirtiethsOfASecondAddUpToTheWait) {
  recorder->StartRoutine(recorder->WaitThenMark(0.1, "a"));
  for (int i = 0; i < 3; ++i) engine.Step(1.0 / 30.0);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"a@3"});
}

TEST_F(RoutineTest, StartRunsAtOnceAndTwoRoutinesInterleave) {
  recorder->StartRoutine(recorder->Ticks("x", 2));
  recorder->StartRoutine(recorder->Ticks("y", 2));
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"x0", "y0"}));
  engine.Step(0.016);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"x0", "y0", "x1", "y1"}));
}

TEST_F(RoutineTest, StoppingByHandleEndsOnlyThatRoutine) {
  RoutineHandle a = recorder->StartRoutine(recorder->WaitThenMark(0.1, "a"));
  recorder->StartRoutine(recorder->WaitThenMark(0.1, "b"));
  recorder->StopRoutine(a);
  EXPECT_FALSE(a);
  // One step of 0.2 outlasts both waits, so a missing entry for a can only come from the stop.
  engine.Step(0.2);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"b@1"});
}

TEST_F(RoutineTest, HidingTheOwnerEndsItsRoutinesAndAHiddenOwnerCannotStartOne) {
  recorder->StartRoutine(recorder->WaitThenMark(0.1, "a"));
  owner->Hide();
  // Showing the owner again does not revive the routine: hiding ended it for good, as the running
  // count of 0 confirms.
  owner->Show();
  engine.Step(0.2);
  EXPECT_TRUE(recorder->log.empty());
  EXPECT_EQ(engine.Routines().RunningCount(), 0);

  owner->Hide();
  EXPECT_FALSE(recorder->StartRoutine(recorder->WaitThenMark(0.1, "b")));
}

TEST_F(RoutineTest, EndOfFrameAndAwaitedOperations) {
  auto op = std::make_shared<AsyncOperation>();
  recorder->StartRoutine(recorder->AtEndOfFrame());
  recorder->StartRoutine(recorder->UntilDone(op));
  engine.Step(0.016);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"end@1"});
  // Completing the operation does not resume the waiter on the spot. The next step does, hence
  // frame 2 in the log.
  op->Complete();
  engine.Step(0.016);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"end@1", "done@2"}));
}

}  // namespace
}  // namespace glimbo

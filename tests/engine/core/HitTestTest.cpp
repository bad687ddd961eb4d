/*
 * Sends pointer taps and direct clicks through the engine and counts which buttons receive them.
 * Each test places overlapping buttons or panels, taps a point, and reads counters that the
 * buttons' listeners raise. Input is queued first and handled by a step, so a counter is read only
 * after the engine has stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {

class HitTestTest : public ::testing::Test {
 protected:
  HitTestTest() : engine(std::make_unique<FakeClock>()) {}

  // Every button covers x 10 to 110 and y 10 to 60, so buttons under full-size parents overlap
  // exactly: a tap at 50, 30 hits and one at 300, 300 misses. The listener keeps a reference to
  // the counter, which must outlive every later tap.
  Button& AddButton(SceneObject& parent, const std::string& name, int& clicks) {
    SceneObject& object = parent.AddChild(name);
    object.Rect().Place({0, 0}, {10, 10}, {100, 50});
    Button& button = object.AddComponent<Button>();
    button.AddListener([&clicks] { ++clicks; });
    return button;
  }
  void Tap(Vec2 p) {
    engine.GetInput().QueuePointerDown(p);
    engine.GetInput().QueuePointerUp(p);
    engine.Step(0.016);
  }

  Engine engine;
};

TEST_F(HitTestTest, TheTopMostReactingButtonTakesTheClick) {
  int below = 0, above = 0;
  AddButton(engine.Root(), "Below", below);
  // Added later under the same parent, this button lies on top.
  AddButton(engine.Root(), "Above", above);
  Tap({50, 30});
  EXPECT_EQ(below, 0);
  EXPECT_EQ(above, 1);
  Tap({300, 300});
  EXPECT_EQ(above, 1);
}

TEST_F(HitTestTest, HiddenAndNonReactingButtonsTakeNoClick) {
  int below = 0, above = 0;
  AddButton(engine.Root(), "Below", below);
  Button& top = AddButton(engine.Root(), "Above", above);
  top.Object().Hide();
  Tap({50, 30});
  EXPECT_EQ(below, 1);

  top.Object().Show();
  top.SetInteractable(false);
  Tap({50, 30});
  // A button that does not react still covers what is beneath it.
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 0);
}

TEST_F(HitTestTest, PanelsBlockAndGroupsDecideWhetherControlsReact) {
  int clicks = 0;
  SceneObject& panel = engine.Root().AddChild("Panel");
  panel.Rect().StretchToParent();
  Button& button = AddButton(panel, "Close", clicks);
  auto& group = panel.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap({50, 30});
  EXPECT_EQ(clicks, 0);
  group.SetInteractable(true);
  EXPECT_TRUE(engine.Click("Panel/Close"));
  engine.Step(0.016);
  EXPECT_EQ(clicks, 1);

  // A dimmed overlay over the panel stops taps from reaching it.
  SceneObject& dim = engine.Root().AddChild("Dim");
  dim.Rect().StretchToParent();
  dim.AddComponent<Image>().SetColor({0, 0, 0, 0.45f});
  // Clicking the button by reference still respects what covers it, so the count stays at 1.
  engine.Click(button.Object());
  engine.Step(0.016);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace glimbo

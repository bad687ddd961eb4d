/*
 * Checks the sizes and positions that the grid and column layouts give their children, always
 * after an engine step and mostly in world bounds. The grid test covers centring, wrapping and a
 * hidden child; the column test shares out spare height first and then, on a shorter canvas, a
 * lack of it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace glimbo {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() : engine(std::make_unique<FakeClock>(), {420, 860}) {}
  Engine engine;
};

TEST_F(LayoutTest, AGridLaysShownChildrenInColumnsAndSkipsHiddenOnes) {
  SceneObject& board = engine.Root().AddChild("Board");
  board.Rect().Place({0, 0}, {0, 0}, {600, 900});
  auto& grid = board.AddComponent<GridLayoutGroup>();
  grid.SetConstraintCount(4);
  grid.SetCellSize({100, 100});
  grid.SetSpacing({20, 20});
  // The cells start at 1 x 1, so a width of 100 later can only come from the grid.
  for (int i = 0; i < 6; ++i) board.AddChild("Cell" + std::to_string(i)).Rect().SetSizeDelta({1, 1});
  board.Child(2).Hide();
  engine.Step(0.016);

  // Five shown cells: a block of 4 x 2 cells, 460 x 220, centred in 600 x 900.
  const Rect first = board.Child(0).Rect().WorldBounds();
  // (600 - 460) / 2 = 70 across and (900 - 220) / 2 = 340 down.
  EXPECT_FLOAT_EQ(first.x, 70);
  EXPECT_FLOAT_EQ(first.y, 340);
  EXPECT_FLOAT_EQ(first.width, 100);
  // Child 2 is hidden and takes no cell, so child 4 is the fourth shown and ends the first row;
  // child 5 wraps to the second. One column step is 100 + 20 = 120.
  const Rect fourthShown = board.Child(4).Rect().WorldBounds();
  EXPECT_FLOAT_EQ(fourthShown.x, 70 + 3 * 120);
  const Rect fifthShown = board.Child(5).Rect().WorldBounds();
  EXPECT_FLOAT_EQ(fifthShown.x, 70);
  EXPECT_FLOAT_EQ(fifthShown.y, 340 + 120);
}

TEST_F(LayoutTest, AColumnGivesFlexibleChildrenTheRestAndShrinksWhenShort) {
  SceneObject& screen = engine.Root().AddChild("Screen");
  screen.Rect().StretchToParent();
  auto& column = screen.AddComponent<VerticalLayoutGroup>();
  column.spacing = 10;
  column.padding = {16, 20, 16, 20};
  SceneObject& top = screen.AddChild("TopBar");
  top.Rect().SetSizeDelta({100, 60});
  SceneObject& board = screen.AddChild("Board");
  auto& boardElement = board.AddComponent<LayoutElement>();
  boardElement.preferredHeight = 100;
  boardElement.flexibleHeight = 1;
  SceneObject& keyboard = screen.AddChild("Keyboard");
  auto& keys = keyboard.AddComponent<LayoutElement>();
  keys.minHeight = 100;
  keys.preferredHeight = 200;
  engine.Step(0.016);

  EXPECT_FLOAT_EQ(top.Rect().WorldBounds().y, 20);
  // The bar asked for a width of 100 but gets the column's full inner width, 420 less 16 of
  // padding on each side.
  EXPECT_FLOAT_EQ(top.Rect().Width(), 420 - 32);
  // 860 - 40 padding - 20 spacing = 800: 60 + 200 preferred, the board takes the other 540.
  EXPECT_FLOAT_EQ(board.Rect().Height(), 540);
  // 20 padding + 60 bar + 10 spacing = 90; the keyboard follows at 90 + 540 + 10 = 640.
  EXPECT_FLOAT_EQ(board.Rect().WorldBounds().y, 90);
  EXPECT_FLOAT_EQ(keyboard.Rect().WorldBounds().y, 640);

  // At this height nothing is left over to share, so the board's flexible height no longer counts
  // and the column moves from growing to shrinking.
  engine.SetCanvasSize({420, 360});
  engine.Step(0.016);
  // 300 left for 60 + 100 + 200 preferred, minimums 0 + 0 + 100: each squeezed by (300-100)/(360-100).
  EXPECT_NEAR(keyboard.Rect().Height(), 100 + 100 * (200.0 / 260.0), 1e-3);
}

}  // namespace
}  // namespace glimbo

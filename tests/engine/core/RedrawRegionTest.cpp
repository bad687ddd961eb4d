/*
 * Checks which part of the canvas the engine asks to redraw after something moves. The draw step
 * stores each requested area instead of painting, and Frame returns the areas of one step. Tests
 * move a tile, a region or the label, then compare the result with the expected area, where an
 * empty optional means the whole canvas.
 */
#include "engine/core/RedrawRegion.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"

namespace glimbo {
namespace {

// Two titles whose tiles move inside their regions, and a label beside them.
class RedrawRegionTest : public ::testing::Test {
 protected:
  RedrawRegionTest() : engine(std::make_unique<FakeClock>(), {420, 860}) {
    for (float y : {50.0f, 300.0f}) {
      SceneObject& title = engine.Root().AddChild("Title");
      title.Rect().Place({0, 0}, {100, y}, {60, 20});
      title.AddComponent<RedrawRegion>().margin = 5;
      title.AddChild("Tile").Rect().StretchToParent();
      titles.push_back(&title);
    }
    engine.Root().AddChild("Label").Rect().Place({0, 0}, {10, 600}, {100, 30});
    engine.SetDrawStep([this](const std::optional<Rect>& area) { draws.push_back(area); });
    // Uses up the first drawing, so that each test starts with nothing left to redraw.
    Frame();
  }

  // The areas the frame drew: none, or one (empty for the whole canvas).
  std::vector<std::optional<Rect>> Frame() {
    draws.clear();
    engine.Step(0.016);
    return draws;
  }
  RectTransform& Tile(int title) { return titles[title]->Child(0).Rect(); }
  // The 5 must match the margin set in the constructor. A title at 100, 50 sized 60 by 20 widens
  // to 95, 45, 70, 30.
  Rect Widened(int title) const {
    const Rect r = titles[title]->Rect().WorldBounds();
    return {r.x - 5, r.y - 5, r.width + 10, r.height + 10};
  }

  Engine engine;
  std::vector<SceneObject*> titles;
  std::vector<std::optional<Rect>> draws;
};

TEST_F(RedrawRegionTest, AMoveBelowARegionRedrawsItsWidenedAreaAlone) {
  EXPECT_TRUE(Frame().empty()) << "nothing changed, nothing drawn";
  Tile(0).SetAnimationOffset({0, -4});
  EXPECT_EQ(Frame(), (std::vector<std::optional<Rect>>{Widened(0)}));

  Tile(0).SetLocalScale({1.1f, 1.1f, 1});
  Tile(1).SetAnimationOffset({0, -4});
  // Two changed regions in one frame become a single area that encloses both. With tops at 45 and
  // 295 and a height of 30, it runs from 45 to 325, so it is 280 high.
  const Rect top = Widened(0), bottom = Widened(1);
  const Rect both{top.x, top.y, top.width, bottom.y + bottom.height - top.y};
  EXPECT_EQ(Frame(), (std::vector<std::optional<Rect>>{both}));
}

TEST_F(RedrawRegionTest, AMoveOfTheRegionItselfOrOutsideAnyRegionRedrawsEverything) {
  const std::vector<std::optional<Rect>> whole{std::nullopt};
  titles[0]->Rect().SetAnchoredPosition({120, 50});
  EXPECT_EQ(Frame(), whole);

  Tile(0).SetAnimationOffset({0, -4});
  // Child 2 is the label, added after the two titles and outside any region. Here the part is
  // asked for before the whole; the next block reverses that order.
  engine.Root().Child(2).Rect().SetAnchoredPosition({10, 610});
  EXPECT_EQ(Frame(), whole);

  engine.Root().Child(2).Rect().SetAnchoredPosition({10, 620});
  Tile(1).SetAnimationOffset({0, -4});
  EXPECT_EQ(Frame(), whole) << "a part asked for after the whole adds nothing";
}

}  // namespace
}  // namespace glimbo

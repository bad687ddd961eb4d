// The layout check on a small card of its own: each way a text can fail its box is found, and
// a card where everything fits has no fault.
#include <gtest/gtest.h>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/render/LayoutCheck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

struct Case {
  const char* name;
  const char* text;
  Vec2 box;
  bool wrap;
  float minFontSize;
  bool iconBeside;  // a lock icon at the card's right end, as on a locked level card
  bool seeThrough;
  const char* problem;  // the start of the one fault expected; empty for none
  bool ellipsize = false;
};

class LayoutCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheckTest, FindsTheFaultOfTheCase) {
  const Case& c = GetParam();
  Engine engine(std::make_unique<FakeClock>());
  SceneObject& card = engine.Root().AddChild("Card");
  card.Rect().Place({0, 0}, {16, 16}, {388, 112});
  card.AddComponent<Image>();
  if (c.seeThrough) card.AddComponent<CanvasGroup>().SetAlpha(0);
  SceneObject& title = card.AddChild("Title");
  title.Rect().Place({0, 0}, {16, 16}, c.box);
  Text& text = title.AddComponent<Text>();
  text.SetText(c.text);
  text.SetFontSize(20);
  text.SetBold(true);
  text.SetWrap(c.wrap);
  text.SetMinFontSize(c.minFontSize);
  text.SetEllipsize(c.ellipsize);
  text.SetAlignment(TextAlign::Start, TextAlign::Center);
  if (c.iconBeside) {
    SceneObject& lock = card.AddChild("Lock");
    lock.Rect().Place({0, 0}, {344, 16}, {28, 28});
    lock.AddComponent<Image>().SetPicture("pictures/icons/lock");
  }
  engine.Start();
  engine.Step(0.016);

  const auto faults = LayoutCheck::Find(engine.Root());
  if (std::string(c.problem).empty()) {
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Describe(faults);
    return;
  }
  ASSERT_EQ(faults.size(), 1u) << LayoutCheck::Describe(faults);
  EXPECT_EQ(faults[0].path, "Card/Title");
  EXPECT_EQ(faults[0].problem.rfind(c.problem, 0), 0u) << faults[0].problem;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutCheckTest,
    ::testing::Values(
        Case{"Fits", "4 LETTER WORDS", {356, 28}, false, 0, true, false, ""},
        Case{"RunsIntoTheIcon", "WORTER AUS 4 BUCHSTABEN", {356, 28}, false, 0, true, false, "runs into Card/Lock"},
        Case{"ShrinksClearOfTheIcon", "WORTER AUS 4 BUCHSTABEN", {320, 28}, false, 13, true, false, ""},
        Case{"ThreeLinesInATwoLineBox", "RETO\nDIARIO\nESTADÍSTICAS", {268, 52}, true, 0, false, false, "takes "},
        Case{"WiderThanItsBox", "DAILY CHALLENGE STATISTICS", {200, 28}, false, 0, false, false, "takes "},
        Case{"AWordBrokenBetweenLetters", "ESTADÍSTICAS", {120, 60}, true, 0, false, false, "has a word wider"},
        Case{"HiddenByItsCardsOpacity", "WORTER AUS 4 BUCHSTABEN", {356, 28}, false, 0, true, true, ""},
        // A long nickname beside a clock: smaller, then cut short with "…".
        Case{"CutShortWhereEvenTheSmallestSizeIsTooWide",
             "WolfgangMammutW",
             {90, 28},
             false,
             13,
             false,
             false,
             "",
             true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A panel drawn inside a screen: with its dimmed backdrop the screen's text under the card is
// out of play; without one the card's text runs into it.
TEST(LayoutCheckCoverTest, WhatLiesUnderAPanelsBackdropIsNoNeighbour) {
  for (const bool backdrop : {true, false}) {
    SCOPED_TRACE(backdrop ? "with a backdrop" : "without one");
    Engine engine(std::make_unique<FakeClock>());
    SceneObject& screen = engine.Root().AddChild("Lobby");
    screen.Rect().StretchToParent();
    const auto label = [](SceneObject& parent, const std::string& name, const std::string& words) {
      SceneObject& object = parent.AddChild(name);
      object.Rect().Place({0, 0}, {40, 200}, {300, 40});
      object.AddComponent<Text>().SetText(words);
    };
    label(screen, "Welcome", "WELCOME");
    SceneObject& panel = screen.AddChild("Panel");
    panel.Rect().StretchToParent();
    if (backdrop) panel.AddComponent<Image>();
    label(panel, "Title", "ROOM CODE");
    engine.Start();
    engine.Step(0.016);

    const auto faults = LayoutCheck::Find(engine.Root());
    EXPECT_EQ(faults.size(), backdrop ? 0u : 1u) << LayoutCheck::Describe(faults);
  }
}

}  // namespace
}  // namespace glimbo

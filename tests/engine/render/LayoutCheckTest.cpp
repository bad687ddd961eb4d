// The layout check on a small card of its own: each way a card can fail its reader is found,
// and a card where everything reads has no fault.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/render/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// A header of 20 may shrink to 16, small print of 13 to 11.
const LegibleSizes kLegible{{{20, 16}, {13, 11}}};

struct Label {
  const char* name;
  const char* words;
  Vec2 at;  // the box's top-left corner in the card
  Vec2 box;
  float size = 20;
  float minSize = 0;  // none: it does not shrink
  bool wrap = false;
  TextAlign align = TextAlign::Start;
};

Text& AddLabel(SceneObject& card, const Label& label) {
  SceneObject& object = card.AddChild(label.name);
  object.Rect().Place({0, 0}, label.at, label.box);
  Text& text = object.AddComponent<Text>();
  text.SetText(label.words);
  text.SetFontSize(label.size);
  text.SetBold(true);
  text.SetWrap(label.wrap);
  text.SetMinFontSize(label.minSize);
  text.SetAlignment(label.align, TextAlign::Center);
  return text;
}

void AddLock(SceneObject& card) {
  SceneObject& lock = card.AddChild("Lock");
  lock.Rect().Place({0, 0}, {344, 16}, {28, 28});
  lock.AddComponent<Image>().SetPicture("pictures/icons/lock");
}

// Six rows of five cells of 34 with gaps of 5 take 229: a box of `height` holds them or cuts them.
void AddGrid(SceneObject& card, float height) {
  SceneObject& grid = card.AddChild("Grid");
  grid.Rect().Place({0, 0}, {16, 8}, {190, height});
  auto& layout = grid.AddComponent<GridLayoutGroup>();
  layout.SetCellSize({34, 34});
  layout.SetSpacing({5, 5});
  layout.SetConstraintCount(5);
  for (int k = 0; k < 30; ++k) grid.AddChild("Cell_" + std::to_string(k)).AddComponent<Image>();
}

// A result's sentence and its button, with a burst of confetti thrown from between them,
// drawn over them or, made first, behind them.
void AddResultWithConfetti(SceneObject& card, bool behind) {
  SceneObject* burst = nullptr;
  if (behind) burst = &card.AddChild("Confetti");
  AddLabel(card, {"Sentence", "YOU WON", {16, 16}, {200, 28}});
  SceneObject& button = card.AddChild("HomeButton");
  button.Rect().Place({0, 0}, {16, 52}, {56, 56});
  button.AddComponent<Image>();
  button.AddComponent<Button>();
  if (!behind) burst = &card.AddChild("Confetti");
  burst->Rect().Place({0, 0}, {40, 48}, {1, 1});
  burst->AddComponent<ParticleSystem>();
}

// A card that holds one label.
std::function<void(SceneObject&)> OnlyLabel(const Label& label) {
  return [label](SceneObject& card) { AddLabel(card, label); };
}

// Two captions of 13, the first ending at its box's right edge and the second starting at its
// box's left edge, `gap` units further on.
void AddCaptionsSideBySide(SceneObject& card, float gap) {
  AddLabel(card, {"Draws", "BERABERLIK", {16, 16}, {100, 20}, 13, 0, false, TextAlign::End});
  AddLabel(card, {"Losses", "MAGLUBIYET", {116 + gap, 16}, {100, 20}, 13, 0, false, TextAlign::Start});
}

struct Case {
  const char* name;
  std::function<void(SceneObject& card)> build;
  // The faults expected, each by its path under the card and the start of its problem.
  std::vector<std::pair<std::string, std::string>> faults;
};

// Cases print by name in test listings.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LayoutCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheckTest, FindsTheFaultsOfTheCase) {
  const Case& c = GetParam();
  Engine engine(std::make_unique<FakeClock>());
  SceneObject& card = engine.Root().AddChild("Card");
  card.Rect().Place({0, 0}, {16, 16}, {388, 240});
  card.AddComponent<Image>();
  c.build(card);
  engine.Start();
  engine.Step(0.016);
  // A burst is thrown once the card is laid out, and its pieces fly for a frame.
  if (SceneObject* confetti = card.Find("Confetti")) {
    confetti->GetComponent<ParticleSystem>()->Play();
    engine.Step(0.016);
  }

  const auto faults = LayoutCheck::Find(engine.Root(), kLegible);
  ASSERT_EQ(faults.size(), c.faults.size()) << LayoutCheck::Describe(faults);
  for (size_t i = 0; i < faults.size(); ++i) {
    EXPECT_EQ(faults[i].path, "Card/" + c.faults[i].first);
    EXPECT_EQ(faults[i].problem.rfind(c.faults[i].second, 0), 0u) << faults[i].problem;
  }
}

const std::string kLongTitle = "WORTER AUS 4 BUCHSTABEN";

INSTANTIATE_TEST_SUITE_P(
    Cards, LayoutCheckTest,
    ::testing::Values(
        Case{"Fits",
             [](SceneObject& card) {
               AddLabel(card, {"Title", "4 LETTER WORDS", {16, 16}, {356, 28}});
               AddLock(card);
             },
             {}},
        Case{"RunsIntoTheIcon",
             [](SceneObject& card) {
               AddLabel(card, {"Title", kLongTitle.c_str(), {16, 16}, {356, 28}});
               AddLock(card);
             },
             {{"Title", "runs into Card/Lock"}}},
        Case{"ShrinksClearOfTheIcon",
             [](SceneObject& card) {
               AddLabel(card, {"Title", kLongTitle.c_str(), {16, 16}, {320, 28}, 20, 16});
               AddLock(card);
             },
             {}},
        Case{"HiddenByItsCardsOpacity",
             [](SceneObject& card) {
               card.AddComponent<CanvasGroup>().SetAlpha(0);
               AddLabel(card, {"Title", kLongTitle.c_str(), {16, 16}, {356, 28}});
               AddLock(card);
             },
             {}},
        Case{"ThreeLinesInATwoLineBox",
             OnlyLabel({"Title", "RETO\nDIARIO\nESTADÍSTICAS", {16, 16}, {268, 52}, 20, 0, true}),
             {{"Title", "takes "}}},
        // A long nickname beside a clock: smaller first, then cut short with "…".
        Case{"CutShortWhereEvenItsSmallestSizeIsTooWide",
             [](SceneObject& card) {
               AddLabel(card, {"Name", "WolfgangMammutW", {16, 16}, {120, 28}, 20, 16}).SetEllipsize(true);
             },
             {}},
        Case{"WiderThanItsBox",
             OnlyLabel({"Title", "DAILY CHALLENGE STATISTICS", {16, 16}, {200, 28}}),
             {{"Title", "takes "}}},
        Case{"AWordBrokenBetweenLetters",
             OnlyLabel({"Title", "ESTADÍSTICAS", {16, 16}, {120, 60}, 20, 0, true}),
             {{"Title", "has a word wider"}}},
        // A caption that fits only far below the size of its role is hard to read.
        Case{"ShrunkBelowTheLegibleSizeOfItsRole",
             OnlyLabel({"Caption", "UNENTSCHIEDEN", {16, 16}, {80, 20}, 13, 6}),
             {{"Caption", "shrinks to 8, below 11"}}},
        // Three paragraphs of one card: the long second one shrinks while the others do not.
        Case{"SmallerThanItsSiblings",
             [](SceneObject& card) {
               AddLabel(card, {"Rule_0", "ERRATE DAS WORT", {16, 16}, {300, 28}, 20, 16, true});
               AddLabel(card, {"Rule_1", "JEDER VERSUCH\nMUSS EIN WORT SEIN", {16, 52}, {300, 40}, 20, 16, true});
               AddLabel(card, {"Rule_2", "DIE FARBEN HELFEN", {16, 100}, {300, 28}, 20, 16, true});
             },
             {{"Rule_1", "is drawn at 17, smaller than its sibling Card/Rule_0 at 20"}}},
        // One-line labels (names, captions) fit their boxes each on its own.
        Case{"OneLineLabelsShrinkEachOnItsOwn",
             [](SceneObject& card) {
               AddLabel(card, {"Wins", "SIEGE", {16, 16}, {100, 20}, 13, 11});
               AddLabel(card, {"Losses", "NIEDERLAGEN", {132, 16}, {96, 20}, 13, 11});
             },
             {}},
        // Two captions of a row of figures, each in its own box, nearly meet in the middle.
        Case{"TwoTextsTouching",
             [](SceneObject& card) { AddCaptionsSideBySide(card, 3); },
             {{"Draws", "touches Card/Losses"}}},
        Case{"TwoTextsApartByMoreThanAWordSpace", [](SceneObject& card) { AddCaptionsSideBySide(card, 8); }, {}},
        // Two nicknames beside a clock, the long one spilling over it at its smallest size.
        Case{"ANicknameOverprintsTheClock",
             [](SceneObject& card) {
               AddLabel(card, {"LocalName", "WWWWWWWWWWWWWWW", {16, 16}, {130, 28}, 13, 11});
               AddLabel(card, {"Clock", "2:50", {162, 16}, {64, 28}, 20});
               AddLabel(card, {"OpponentName", "Quickfox", {242, 16}, {130, 28}, 13, 11, false, TextAlign::End});
             },
             {{"LocalName", "takes "}, {"LocalName", "overprints Card/Clock"}}},
        Case{"TwoNicknamesOverprintEachOther",
             [](SceneObject& card) {
               AddLabel(card, {"LocalName", "Nightowl", {16, 16}, {200, 28}, 13});
               AddLabel(card, {"OpponentName", "Quickfox", {30, 16}, {100, 28}, 13, 0, false, TextAlign::End});
             },
             {{"LocalName", "overprints Card/OpponentName"}}},
        Case{"AGridCutAtItsLastRow", [](SceneObject& card) { AddGrid(card, 210); }, {{"Grid", "cuts its cell "}}},
        Case{"AGridThatHoldsItsRows", [](SceneObject& card) { AddGrid(card, 229); }, {}},
        Case{"ConfettiOverTheTextAndTheButton",
             [](SceneObject& card) { AddResultWithConfetti(card, false); },
             {{"Sentence", "lies under the pieces of Card/Confetti"},
              {"HomeButton", "lies under the pieces of Card/Confetti"}}},
        Case{"ConfettiBehindThem", [](SceneObject& card) { AddResultWithConfetti(card, true); }, {}}),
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

// A label set between two roles follows the one below it; one below every role keeps its size.
TEST(LegibleSizesTest, ALabelFollowsTheRoleAtOrBelowItsSize) {
  EXPECT_EQ(kLegible.SmallestFor(20), 16);
  EXPECT_EQ(kLegible.SmallestFor(28), 16);
  EXPECT_EQ(kLegible.SmallestFor(16), 11);
  EXPECT_EQ(kLegible.SmallestFor(10), 10);
  EXPECT_EQ(LegibleSizes{}.SmallestFor(20), 0);
}

}  // namespace
}  // namespace glimbo

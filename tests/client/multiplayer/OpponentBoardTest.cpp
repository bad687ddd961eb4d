// The opponent's small board: rows from the opponent's guesses, cards turned to their
// coloured backs, and the faces following a card's turn.
#include <gtest/gtest.h>

#include "client/game/GameContainerManager.h"
#include "client/multiplayer/OpponentBoardManager.h"
#include "client/multiplayer/OpponentLetterBox.h"
#include "client/multiplayer/OpponentWordManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeManager.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

using Mark = WordSubmitResult::Result;

// IsMarked and IsBlank are not opposites: a row with some cards turned and others not fails both,
// so the tests pick the one that proves what they claim.
class OpponentBoardTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    StartWithLanguage("English");
    GameContainerManager::Instance->Object().Show();
    Board().ShowBoard(true);
    Player().Wait(0.1);
  }
  OpponentBoardManager& Board() { return *GameContainerManager::Instance->opponentBoardManager; }
  OpponentLetterBox& Cell(int row, int column) {
    return *Board().opponentWordManagers.at(row)->opponentLetterBoxes.at(column);
  }
  // One card that hides its back or still shows its front makes the whole row count as unmarked.
  bool IsMarked(int row) {
    for (OpponentLetterBox* box : Board().opponentWordManagers.at(row)->opponentLetterBoxes) {
      if (!box->backImage->Object().IsShown() || box->frontImage->Object().IsShown()) return false;
    }
    return true;
  }
  bool IsBlank(int row) {
    for (OpponentLetterBox* box : Board().opponentWordManagers.at(row)->opponentLetterBoxes) {
      if (box->backImage->Object().IsShown() || !box->frontImage->Object().IsShown()) return false;
    }
    return true;
  }
  static WordSubmitResult Guess(std::vector<Mark> marks) { return WordSubmitResult(std::move(marks), "", true, false); }
};

TEST_F(OpponentBoardTest, EveryStateRebindsTheRowsOfTheGuessesAndBlanksTheRest) {
  const auto wrong =
      Guess({Mark::NoOccurance, Mark::NoOccurance, Mark::NoOccurance, Mark::NoOccurance, Mark::NoOccurance});
  Board().BindResults({wrong, wrong, wrong});
  // Rows 0 to 2 must be fully turned, while 3 to 5 need only have one card that is not.
  for (int row = 0; row < 6; ++row) EXPECT_EQ(IsMarked(row), row < 3) << row;

  // Before the first guess the service sends one empty result: it marks nothing.
  Board().BindResults({WordSubmitResult()});
  // Row 0 is covered by the one empty result, which leaves its cards turned from the earlier
  // guess. Rows 1 and 2 lie past that result and are turned blank again.
  for (int row = 0; row < 6; ++row) EXPECT_EQ(IsBlank(row), row > 0) << row;
  // Showing the board again is what clears row 0, as the same empty result left it turned just
  // above.
  Board().ShowBoard(true);
  Board().BindResults({WordSubmitResult()});
  EXPECT_TRUE(IsBlank(0));

  Board().BindResults({Guess({Mark::Correct, Mark::AnotherSpot, Mark::NoOccurance, Mark::NoOccurance, Mark::Correct})});
  ASSERT_TRUE(IsMarked(0));
  const char* keys[] = {"letter_box_correct_spot_bg", "letter_box_another_spot_bg", "letter_box_wrong_bg",
                        "letter_box_wrong_bg", "letter_box_correct_spot_bg"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(0, c).backThemeImageColor->dataKey, keys[c]) << c;
  // The key alone would not prove the card was repainted, so the colour actually drawn is compared
  // too.
  EXPECT_EQ(Cell(0, 1).backImage->color(), ThemeManager::Instance->GetColor("letter_box_another_spot_bg"));

  // A marked card takes the new theme's colour of its mark, and the high-contrast one.
  ThemeManager::Instance->SwitchTheme();
  EXPECT_EQ(Cell(0, 1).backImage->color(), ThemeManager::Instance->GetColor("letter_box_another_spot_bg"));
  ThemeManager::Instance->SwitchTheme();
  // The colour is copied here, before the marks change, so the next check compares old with new.
  const Color gold = Cell(0, 1).backImage->color();
  ThemeManager::Instance->SetHighContrastMarks(true);
  EXPECT_NE(Cell(0, 1).backImage->color(), gold);
  EXPECT_EQ(Cell(0, 1).backImage->color(), *Color::FromHex("#85C0F9"));
}

TEST_F(OpponentBoardTest, TheFaceFollowsTheCardsTurn) {
  OpponentLetterBox& box = Cell(2, 2);
  // The back shows while the card is turned more than 90 degrees from the front: 100 and 269 lie
  // between 90 and 270, 80 and 271 do not, and -100 is the same turn as 260. The expected face
  // alternates, so a face left over from the previous angle fails.
  for (const auto& [degrees, back] :
       std::vector<std::pair<float, bool>>{{100, true}, {80, false}, {269, true}, {271, false}, {-100, true}}) {
    box.rectTransform->SetLocalEulerAngles({0, degrees, 0});
    // One frame at 60 per second has to pass between setting the angle and reading the faces.
    Player().Wait(1.0 / 60);
    EXPECT_EQ(box.backImage->Object().IsShown(), back) << degrees;
    EXPECT_EQ(box.frontImage->Object().IsShown(), !back) << degrees;
  }
}

}  // namespace
}  // namespace glimbo

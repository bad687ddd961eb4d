/*
 * Drives the whole game through simulated taps and keys and checks the board as frames pass:
 * typing, the reveal of a guess, the replay of a saved game, the result panel, leaving
 * mid-animation and the grid's size. Time moves only when a test steps the engine, which lets it
 * look at a moment halfway through an animation. Tests that play start the same way: choose the
 * language, tap the level, then wait for the board, because keys typed earlier are lost.
 */
#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyBox.h"
#include "client/play/KeyboardManager.h"
#include "client/play/LetterBox.h"
#include "client/play/LetterBoxReferences.h"
#include "client/play/WordManager.h"
#include "client/words/LevelSaveData.h"
#include "client/words/LevelsManager.h"
#include "client/words/StringExtensions.h"
#include "common/Utf16.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/client/support/GameFixture.h"
#include "tests/client/support/LadderWords.h"

namespace glimbo {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class BoardTest : public testing::GameFixture {
 protected:
  WordManager& Row(int index) { return *BoardManager::Instance->wordManagers.at(index); }
  // The clip name matters because the same player also runs the shake of a rejected row; IsPlaying
  // alone would take a shake for a reveal.
  bool Flipping(int row, int cell) {
    LetterBox& box = *Row(row).letterBoxes.at(cell);
    return box.anim->IsPlaying() && box.anim->clip()->name == "rotate";
  }
};

TEST_F(BoardTest, AGuessRevealsOneLetterEveryTenthAndThenColoursTheKeyboard) {
  StartWithLanguage();
  TapLevel();
  WaitForBoard();
  const std::string guess = testing::WrongGuesses(1, 1).at(0);
  Player().Type(guess);
  Host().GetEngine().GetInput().QueueKey(Key::Enter);
  Host().GetEngine().Step(kFrame);  // the first letter turns at once

  KeyBox* key = KeyboardManager::Instance->letterKeyPairs.at(Utf16LetterAt(guess, 0));
  // Each pass looks just after one tile has started, then moves on 0.1 s. Tile 0 starts at once
  // and tile 4 after 0.4 s, so the key may take its colour only after the fifth interval, at about
  // 0.5 s.
  for (int cell = 0; cell < 5; ++cell) {
    EXPECT_TRUE(Flipping(0, cell)) << cell;
    if (cell + 1 < 5) {
      EXPECT_FALSE(Flipping(0, cell + 1)) << cell;
    }
    EXPECT_FALSE(key->isResultBound);
    Host().Run(0.1, 0.02);
  }
  EXPECT_TRUE(key->isResultBound);
  EXPECT_EQ(key->lastBoundResult, Mark::NoOccurance);
  EXPECT_EQ(BoardManager::Instance->ActiveRowIndex(), 1);
  // A turned tile shows its back, a tile still early in its turn its front.
  EXPECT_FALSE(Row(0).letterBoxes[0]->frontContainer->IsShown());
  // By now the first tile has been turning for about 0.5 s and the last for only about 0.1 s, so
  // they show different sides.
  EXPECT_TRUE(Row(0).letterBoxes[0]->backContainer->IsShown());
  EXPECT_TRUE(Row(0).letterBoxes[4]->frontContainer->IsShown());
}

TEST_F(BoardTest, KeysDuringTheSetUpAreDroppedAndRowsTakeLettersBackspaceAndEnter) {
  StartWithLanguage();
  PrefsManager::MakeHelpPopUpShown();
  TapLevel();
  // These keys arrive while the board is still being set up. They are dropped, not queued: the
  // later typing gives ABCDE, with no AB in front.
  Player().Type("AB");
  EXPECT_FALSE(BoardManager::Instance->isBoardReady);
  EXPECT_EQ(Row(0).GetWord(), "");
  WaitForBoard();
  Player().Type("ABCDEF");
  EXPECT_EQ(Row(0).GetWord(), "ABCDE");  // a full row takes no more
  Host().GetEngine().GetInput().QueueKey(Key::Backspace);
  Host().GetEngine().Step(kFrame);
  EXPECT_EQ(Row(0).GetWord(), "ABCD");
  Host().GetEngine().GetInput().QueueKey(Key::Enter);  // not full: nothing happens
  Host().GetEngine().Step(kFrame);
  EXPECT_FALSE(Row(0).result);
  EXPECT_EQ(BoardManager::Instance->ActiveRowIndex(), 0);
}

TEST_F(BoardTest, ASavedGameReplaysAsPlayedEvenAGuessNoLongerInTheWordList) {
  StartWithLanguage();
  const std::string answer = LevelsManager::Instance->GetLevelsOfLanguage("English", 5).at(1);
  // Two guesses surround the unknown word, so the test also shows that the replay carries on after
  // it.
  const auto wrong = testing::WrongGuesses(1, 2);
  // The middle guess was a word when it was played; today's list no longer has it.
  LevelSaveData save(answer, 1, -1);
  for (const std::string& guess : {wrong[0], std::string("QXZQJ"), wrong[1]}) save.AddGuessAndResult(guess, "00000");
  PrefsManager::SaveLevelData("English", false, 5, save);
  TapLevel();
  WaitForBoard();
  Player().Wait(1);
  for (int row = 0; row < 3; ++row) {
    ASSERT_TRUE(Row(row).result) << row;
    // A replayed row counts as an existing word even for QXZQJ. If it were rejected as a new guess
    // is, the row would have no valid result and later rows would not line up with the save.
    EXPECT_TRUE(Row(row).result->wordExists) << row;
    EXPECT_EQ(Row(row).GetWord(), save.guesses[row]);
    EXPECT_TRUE(Row(row).letterBoxes[4]->backContainer->IsShown()) << row;
  }
  EXPECT_FALSE(Row(3).result);
  EXPECT_EQ(BoardManager::Instance->ActiveRowIndex(), 3);
  // The message stays invisible, so the replay raised no complaint about the old word.
  EXPECT_EQ(Host().GetEngine().Root().Find("Game/Message")->GetComponent<CanvasGroup>()->alpha(), 0);
  // Replaying must not save the guesses a second time, or the record would grow at each visit.
  EXPECT_EQ(PrefsManager::GetLevelSaveData("English", false, 5)->guesses, save.guesses);
}

TEST_F(BoardTest, TheResultPanelWaitsForTheLastTileToTurnAfterAWinAndALoss) {
  StartWithLanguage();
  PrefsManager::MakeHelpPopUpShown();
  PrefsManager::SetNotificationPermissionAsked(true);
  struct Case {
    const char* outcome;
    int level;
    std::vector<std::string> earlier;
    std::string last;
  };
  // Five of these wrong guesses fill the earlier rows and the sixth ends the game as a loss. They
  // are made for level 2, which is the next to play once the first case has won level 1.
  const auto wrong = testing::WrongGuesses(2, 6);
  const Case cases[] = {
      {"win", 1, {}, testing::AnswerOfLevel(1)},
      {"loss", 2, {wrong.begin(), wrong.begin() + 5}, wrong[5]},
  };
  for (const Case& c : cases) {
    TapLevel();
    WaitForBoard();
    for (const std::string& guess : c.earlier) Player().Guess(guess);
    // The row is noted before Enter, because submitting a guess can move the active row on.
    const int row = BoardManager::Instance->ActiveRowIndex();
    Player().Type(c.last);
    Host().GetEngine().GetInput().QueueKey(Key::Enter);
    double elapsed = 0;
    // The limit of 3 s turns a panel that never opens into a failed assertion instead of an
    // endless loop.
    while (!IsShown("ResultPanel") && elapsed < 3) {
      Host().GetEngine().Step(kFrame);
      elapsed += kFrame;
    }
    ASSERT_TRUE(IsShown("ResultPanel")) << c.outcome;
    for (int cell = 0; cell < 5; ++cell) {
      EXPECT_FALSE(Row(row).letterBoxes[cell]->anim->IsPlaying()) << c.outcome << " " << cell;
      EXPECT_TRUE(Row(row).letterBoxes[cell]->backContainer->IsShown()) << c.outcome << " " << cell;
    }
    // The last tile starts to turn four reveal steps after the first, and then a pause follows.
    const double lastTurned = 4 * WordManager::kRevealInterval + LetterBoxReferences::Instance->rotateAnimation->length;
    // With a step of 0.1 s the last tile starts at 0.4 s; the clip length and the pause come on
    // top. One frame is allowed for, since time is counted in whole frames.
    EXPECT_GE(elapsed, lastTurned + BoardManager::Instance->resultPause - kFrame) << c.outcome;
    ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  }
}

TEST_F(BoardTest, LeavingTheGameMidMessageAndMidShakeLeavesNeitherBehind) {
  StartWithLanguage();
  PrefsManager::MakeHelpPopUpShown();
  TapLevel();
  WaitForBoard();
  Player().Type("QXZQJ");
  Host().GetEngine().GetInput().QueueKey(Key::Enter);
  Host().Run(0.1, kFrame);
  CanvasGroup& message = *Host().GetEngine().Root().Find("Game/Message")->GetComponent<CanvasGroup>();
  // Both animations must really be running here, or leaving the game would prove nothing.
  ASSERT_GT(message.alpha(), 0);
  ASSERT_TRUE(Row(0).letterBoxes[0]->anim->IsPlaying());
  ASSERT_TRUE(Player().Tap("Game/TopBar/BackButton"));

  TapLevel();
  WaitForBoard();
  // The wait gives a leftover fade or shake time to show itself in the new game, which uses the
  // same message object.
  Player().Wait(1.5);
  EXPECT_EQ(message.alpha(), 0);
  // A shake cut off halfway would leave the tiles shifted sideways.
  for (int cell = 0; cell < 5; ++cell) EXPECT_EQ(Row(0).letterBoxes[cell]->Rect().animationOffset().x, 0) << cell;
}

TEST_F(BoardTest, TheGridFitsItsAreaWithTheLargestCellThatFits) {
  StartWithLanguage();
  TapLevel();
  WaitForBoard();
  BoardManager& board = *BoardManager::Instance;
  board.maxCellSize = 100;
  board.maxCellSpace = 20;
  struct Case {
    float width;
    float cell, gap, scale;
  };
  // Five columns of cell plus gap take 5 x 120 = 600 at full size, which fills the wide area. A
  // width of 300 halves everything: cell 50, gap 10, scale 0.5. The height of 900 leaves room for
  // six rows, so the width decides.
  for (const Case& c : {Case{600, 100, 20, 1}, Case{300, 50, 10, 0.5f}}) {
    board.Object().Rect().Place({0, 0}, {0, 0}, {c.width, 900});
    // The grid is sized during a frame, so the new area has no effect until the engine steps.
    Host().GetEngine().Step(kFrame);
    auto* grid = board.Object().Child(0).GetComponent<GridLayoutGroup>();
    EXPECT_FLOAT_EQ(grid->cellSize().x, c.cell) << c.width;
    EXPECT_FLOAT_EQ(grid->spacing().x, c.gap) << c.width;
    EXPECT_EQ(grid->constraintCount(), 5);
    EXPECT_FLOAT_EQ(Row(2).letterBoxes[3]->frontContainer->Rect().localScale().x, c.scale) << c.width;
  }
  // Cells beyond the word length are hidden.
  EXPECT_FALSE(Row(0).letterBoxes[5]->Object().IsShown());
  EXPECT_FALSE(Row(5).letterBoxes[6]->Object().IsShown());
}

}  // namespace
}  // namespace glimbo

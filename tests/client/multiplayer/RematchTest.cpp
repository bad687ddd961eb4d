// Playing a room match again from its result, against a real service and the scripted
// opponent. Every match's answer is "crane".
#include <gtest/gtest.h>

#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/presentation/MainMenuManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "tests/client/multiplayer/MatchFixture.h"

namespace glimbo {
namespace {

// Both are full paths from the scene's root, as Root().Find looks the button up by the same string
// that the taps and label checks use.
constexpr const char* kPlayAgain = "ResultPanel/Card/Buttons/PlayAgainButton";
constexpr const char* kStatus = "ResultPanel/Card/RematchStatus";

class RematchTest : public testing::MatchFixture {
 public:
  // A room match the player wins; its result is up.
  void WinARoomMatch() {
    StartRoomMatch();
    Guess("crane");
    ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); }));
  }
  // A button can be on screen and still refuse taps, so this is checked apart from IsShown. The
  // button must exist in the scene, as the lookup is dereferenced directly.
  bool PlayAgainTakesTaps() {
    return Host().GetEngine().Root().Find(kPlayAgain)->GetComponent<Button>()->interactable();
  }
};

TEST_F(RematchTest, WhenBothPressPlayAgainTheyMeetInANewMatchAtOnce) {
  StartAgainst();
  WinARoomMatch();
  EXPECT_TRUE(IsShown(kPlayAgain));
  EXPECT_EQ(LabelAt(kPlayAgain + std::string("/Label")), "Play again");
  EXPECT_FALSE(IsShown("ResultPanel/Card/Buttons/TryAgainButton"));
  EXPECT_FALSE(IsShown(kStatus));
  // The id is copied because the rematch replaces the static one, and the copy is what tells the
  // new match from the finished one.
  const std::string finished = *MultiplayerModeManager::gid;

  EXPECT_EQ(Opponent().Rematch(true).state, "waiting");
  ASSERT_TRUE(PlayUntil([this] { return IsShown(kStatus); }));
  EXPECT_EQ(LabelAt(kStatus), std::string(kOpponentNickname) + " wants to play again");

  ASSERT_TRUE(Player().Tap(kPlayAgain));
  // Both conditions matter: a changed id alone does not show that play has begun, and a running
  // match alone does not show that it is a new one.
  ASSERT_TRUE(PlayUntil([&] { return IsMatchRunning() && MultiplayerModeManager::gid != finished; }));
  EXPECT_FALSE(IsShown("ResultPanel"));
  EXPECT_EQ(Opponent().Rematch(false).state, "started");
  EXPECT_EQ(Opponent().Gid(), MultiplayerModeManager::gid);
  WaitForTheOpening();
  Guess("slate");
  // Only "slate" may appear, so no guess from the finished match has carried over.
  EXPECT_EQ(Opponent().Sync().opponent_guesses, "slate") << "the new match is played by both";
}

TEST_F(RematchTest, APlayerWhoLeavesEndsTheOfferAndTheOtherSeesIt) {
  StartAgainst();
  WinARoomMatch();
  // The player waits for the opponent, who goes home instead.
  ASSERT_TRUE(Player().Tap(kPlayAgain));
  Play(0.2);
  EXPECT_EQ(LabelAt(kStatus), std::string("Waiting for ") + kOpponentNickname + "...");
  // Once the player's own offer is out, the button stays visible but cannot be pressed twice.
  EXPECT_FALSE(PlayAgainTakesTaps());
  Opponent().Post("rematch.php", {{"lang", "English"},
                                  {"uid", Opponent().Uid()},
                                  {"gid", *Opponent().Gid()},
                                  {"is_searching", "0"},
                                  {"leave", "1"}});
  ASSERT_TRUE(PlayUntil([this] { return LabelAt(kStatus) == std::string(kOpponentNickname) + " has left"; }));
  EXPECT_FALSE(PlayAgainTakesTaps());

  // Now the player is the one who leaves, from the result of the next room match.
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  Play(0.2);
  // The same service and opponent serve a second room match, so StartAgainst is not called again.
  WinARoomMatch();
  EXPECT_TRUE(PlayAgainTakesTaps());
  // The opponent's offer is answered "waiting" while the player is still at the result, so the
  // "left" that the same call gets below must come from the tap on Home.
  EXPECT_EQ(Opponent().Rematch(true).state, "waiting");
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  Play(0.5);
  EXPECT_EQ(Opponent().Rematch(true).state, "left");
}

TEST_F(RematchTest, AQuickMatchEndsWithTryAgainAndNoOffer) {
  StartAgainst();
  StartQuickMatch();
  Guess("crane");
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); }));
  // The two buttons swap places compared with a room match, where Play again shows and Try again
  // is hidden.
  EXPECT_TRUE(IsShown("ResultPanel/Card/Buttons/TryAgainButton"));
  EXPECT_FALSE(IsShown(kPlayAgain));
}

}  // namespace
}  // namespace glimbo

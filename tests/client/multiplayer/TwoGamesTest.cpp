// Two games against each other through a real service: this test's game and a second game
// program (match_player) with its own data folder, each played through its own screens. Every
// match's answer is "crane".
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "client/screens/ScriptedOpponent.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/play/WordManager.h"
#include "client/play/WordManagerRefs.h"
#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "common/json/JsonRecord.h"
#include "tests/client/multiplayer/GameProcess.h"
#include "tests/client/multiplayer/MatchFixture.h"
#include "tests/support/StallingProxy.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

constexpr double kSecondGameSeconds = 60;

// A row of this game's board: its letters, and its marks once revealed.
std::string Row(int row) {
  const WordManager& shown = *WordManagerRefs::Instance->wordManagers.at(row);
  return shown.GetWord() + (shown.result ? " " + shown.result->ConvertResultsToString() : "");
}

class TwoGamesTest : public testing::MatchFixture {
 public:
  // The second game, as Quickfox, in `mode` ("quick", "create", "join CODE"), then its guesses.
  void StartSecondGame(std::vector<std::string> modeAndGuesses) {
    std::vector<std::string> command = {GLIMBO_BINARY_DIR "/tests/client/match_player", Service().GameUrl(),
                                        secondFolder_.Path().string(), kOpponentNickname};
    command.insert(command.end(), modeAndGuesses.begin(), modeAndGuesses.end());
    second_.emplace(command);
  }
  // Plays this game until the second one has printed a line starting with `word`; gives the
  // rest of that line.
  std::string AwaitSecondGame(const std::string& word) {
    const bool came = PlayUntil(
        [&] {
          for (auto line = second_->TryReadLine(); line; line = second_->TryReadLine()) {
            const size_t space = line->find(' ');
            said_[line->substr(0, space)] = space == std::string::npos ? "" : line->substr(space + 1);
          }
          return said_.count(word) > 0;
        },
        kSecondGameSeconds);
    EXPECT_TRUE(came) << "the second game printed:\n" << second_->Output();
    return said_[word];
  }
  void StartThisGamesMatch() {
    ASSERT_TRUE(PlayUntil([this] { return IsMatchRunning(); }, kSecondGameSeconds)) << second_->Output();
    WaitForTheOpening();
  }

 private:
  testing::TempFolder secondFolder_;
  std::optional<testing::GameProcess> second_;
  std::map<std::string, std::string> said_;
};

TEST_F(TwoGamesTest, ARoomCreatedInOneGameIsJoinedByItsCodeInTheOtherAndPlayedToTheEnd) {
  StartAgainst({"--match-seconds", "120", "--silence-seconds", "60"});
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/CreateRoomButton"));
  const std::string code = LabelAt("Lobby/CreateRoomPanel/Card/RoomCode");
  StartSecondGame({"join", code, "apple"});
  StartThisGamesMatch();
  EXPECT_EQ(LabelAt("Game/MatchPlayers/OpponentPlayer/Name"), kOpponentNickname);

  // The second game's guess reaches this game's opponent board; then this game finds the answer.
  ASSERT_TRUE(PlayUntil([this] { return !OpponentCell(0, 0).empty(); }, kSecondGameSeconds));
  EXPECT_EQ(OpponentCell(0, 0), "letter_box_another_spot_bg");
  Guess("crane");
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); }));
  EXPECT_EQ(ResultSentence(), "You won!\nYou found the answer.");

  EXPECT_EQ(AwaitSecondGame("result"), "You lost Nightowl found the answer.");
  EXPECT_EQ(AwaitSecondGame("answer"), "Answer was CRANE");
  EXPECT_EQ(AwaitSecondGame("grid0"), "APPLE");
  EXPECT_EQ(AwaitSecondGame("grid1"), "CRANE");
}

TEST_F(TwoGamesTest, ARoomIsJoinedFromAGameOfAnotherLanguageAndPlaysInTheRoomsLanguage) {
  StartAgainst({"--match-seconds", "120", "--silence-seconds", "60"});
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/CreateRoomButton"));
  std::string code = LabelAt("Lobby/CreateRoomPanel/Card/RoomCode");
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A Turkish player, told the code aloud, types it in small letters.
  StartSecondGame({"--language", "Turkish", "join", code, "apple"});
  StartThisGamesMatch();
  EXPECT_EQ(AwaitSecondGame("keyboard"), "English") << "the match is played in the room's language";
  ASSERT_TRUE(PlayUntil([this] { return !OpponentCell(0, 0).empty(); }, kSecondGameSeconds));
  EXPECT_EQ(OpponentCell(0, 0), "letter_box_another_spot_bg") << "an English word, marked against the answer";
  Guess("crane");
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); }));
  EXPECT_EQ(AwaitSecondGame("grid0"), "APPLE");
}

TEST_F(TwoGamesTest, AQuickMatchIsWonByTheGameThatStaysWhenTheOtherCloses) {
  // The second game closes right after its guess: this game's guess must go in within the
  // silence that ends the match, on a loaded machine too.
  StartAgainst({"--match-seconds", "120", "--silence-seconds", "8"});
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchButton"));
  StartSecondGame({"quick", "--leave", "apple"});
  StartThisGamesMatch();
  Guess("slate");
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); }, kSecondGameSeconds));
  EXPECT_EQ(ResultSentence(), "You won!\nOpponent is disconnected.");
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/Grid_0/Grid/Cell_0/Letter"), "S");
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/Grid_1/Grid/Cell_0/Letter"), "A");
}

TEST_F(TwoGamesTest, APlayerWhoLeavesByTheBackArrowIsAskedFirstAndTheOtherWinsAtOnce) {
  // Silence alone would take a minute to end this match.
  StartAgainst({"--match-seconds", "120", "--silence-seconds", "60"});
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchButton"));
  StartSecondGame({"quick", "--give-up", "apple"});
  StartThisGamesMatch();
  EXPECT_EQ(AwaitSecondGame("question"), "Leave the match? You will lose it.");
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); }, 10));
  EXPECT_EQ(ResultSentence(), "You won!\nOpponent left");
  EXPECT_EQ(AwaitSecondGame("gave-up"), "");
}

TEST_F(TwoGamesTest, AGuessWhoseAnswerWasLostCountsOnceAndTheBoardShowsWhatTheServiceHolds) {
  StartAgainst({"--match-seconds", "120", "--silence-seconds", "60"});
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchButton"));
  StartSecondGame({"quick"});
  StartThisGamesMatch();
  // From here this game talks to the service through a line that can lose every answer.
  testing::StallingProxy line(Service().Port());
  RequestUriHelper::BASE_URL = "http://127.0.0.1:" + std::to_string(line.Port()) + "/pemble-app-v2/";
  RequestManager::Instance->requestTimeLimits = 1;
  RequestManager::Instance->pollTimeLimits = 1;
  auto heldByTheService = [this] {
    ScriptedOpponent self(Service().GameUrl(), "English", PrefsManager::GetUserID());
    return FromJsonText<ResponseData::GameSyncResponseData>(
               self.Post("game_sync.php",
                         {{"lang", "English"}, {"uid", self.Uid()}, {"gid", *MultiplayerModeManager::gid}}))
        .sync_data.player_guesses.value_or("?");
  };

  // The service takes the guess, its answer never comes; Enter again sends the same row.
  line.LoseAnswers();
  Player().Type("APPLE");
  PressEnter();
  Play(1.2);
  ASSERT_FALSE(RequestManager::Instance->DoesSubmitWordRequestExist());
  EXPECT_EQ(Row(0), "APPLE") << "no answer: the row waits as typed";
  line.Resume();
  PressEnter();
  Play(1.5);
  EXPECT_EQ(heldByTheService(), "apple");
  EXPECT_EQ(Row(0), "APPLE 10002");
  EXPECT_EQ(Row(1), "");

  // A lost answer and no second Enter: the next poll shows the guess on its row.
  line.LoseAnswers();
  Player().Type("SLATE");
  PressEnter();
  Play(1.2);
  line.Resume();
  Play(2);
  EXPECT_EQ(heldByTheService(), "apple,slate");
  EXPECT_EQ(Row(1), "SLATE 00202");

  Guess("crane");
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); }));
  EXPECT_EQ(AwaitSecondGame("grid1"), "APPLE,SLATE,CRANE") << "the other game saw each guess once";
}

}  // namespace
}  // namespace glimbo

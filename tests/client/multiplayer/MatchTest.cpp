// Whole matches: the game against a real service, the opponent driven over plain HTTP. Every
// match's answer is "crane".
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "client/game/GameContainerManager.h"
#include "client/game/ModeManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/multiplayer/RemainingTimeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/play/KeyboardManager.h"
#include "client/play/WordManager.h"
#include "client/play/WordManagerRefs.h"
#include "client/presentation/GameTopBarManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/MainMenuManager.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Image.h"
#include "tests/client/multiplayer/MatchFixture.h"
#include "tests/support/SilentListener.h"

namespace glimbo {
namespace {

using testing::MatchFixture;

MultiplayerModeManager& Mode() { return *MainMenuManager::Instance->multiplayerModeManager; }

// The marks of the board's row as digits, or "" for a row not evaluated.
std::string RowMarks(int row) {
  // A result can be present for a word the service rejected, so wordExists is checked too. In a
  // marked row 2 is the right place, 1 another place and 0 not in the word.
  const auto& result = WordManagerRefs::Instance->wordManagers.at(row)->result;
  return result && result->wordExists ? result->ConvertResultsToString() : "";
}

std::string RowLetters(int row) { return WordManagerRefs::Instance->wordManagers.at(row)->GetWord(); }

class MatchTest : public MatchFixture {
 public:
  // Enough time for every test of a match; the endings by time and silence start their own.
  void StartLongMatchService() { StartAgainst({"--match-seconds", "120", "--silence-seconds", "60"}); }

  // Points the game at a port that never answers until `restore()`, with short time limits.
  void CutTheLine(testing::SilentListener& silent) {
    // Short limits make requests to the silent port fail soon. Reconnect restores only the
    // address, so they stay at 0.3 until a test sets them otherwise.
    RequestManager::Instance->pollTimeLimits = 0.3f;
    RequestManager::Instance->requestTimeLimits = 0.3f;
    // Only the game is redirected. The opponent got the service's own address when it was made, so
    // it keeps playing while the player is cut off.
    RequestUriHelper::BASE_URL = silent.GameUrl();
  }
  void Reconnect() { RequestUriHelper::BASE_URL = Service().GameUrl(); }

  std::string AnalyticsLines() {
    std::ifstream file(Folder() / "platform_analytics.jsonl");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(MatchTest, AQuickMatchIsMarkedByTheServiceAndShowsBothBoardsAndAvatars) {
  StartLongMatchService();
  PrefsManager::SetPlayerAvatarData(
      R"({"version":"AvatarV1","extras":"","backgroundColor":"#8549CB","data":[{"key":"Bodies","value":"Body_3","color":"","extras":""},{"key":"Kits","value":"Kit_9","color":"","extras":""},{"key":"Hairs","value":"Hair_4","color":"","extras":""},{"key":"Faces","value":"Face_1","color":"","extras":""}]})");
  // The opponent has to exist with its avatar before StartQuickMatch, which makes a plain one only
  // if there is none. What SetAvatar returns is compared with the game's copy below.
  const std::string opponentAvatar = NewOpponent().SetAvatar(
      R"({"version":"AvatarV1","extras":"","backgroundColor":"#00FFB2","data":[{"key":"Bodies","value":"Body_1","color":"","extras":""},{"key":"Kits","value":"Kit_17","color":"","extras":""},{"key":"Hairs","value":"Hair_14","color":"","extras":""},{"key":"Faces","value":"Face_3","color":"","extras":""}]})");
  StartQuickMatch();

  EXPECT_TRUE(IsShown("Game/BoardArea/OpponentBoard"));
  EXPECT_FALSE(IsShown("Lobby"));
  EXPECT_EQ(LabelAt("Game/MatchPlayers/LocalPlayer/Name"), kNickname);
  EXPECT_EQ(LabelAt("Game/MatchPlayers/OpponentPlayer/Name"), kOpponentNickname);
  auto& container = *GameContainerManager::Instance;
  EXPECT_EQ(container.localPlayerAvatarBuilder->hairImage->picture(), "AvatarV1/Hairs/Hair_4");
  ASSERT_TRUE(container.opponentAvatarBuilder->data.has_value());
  EXPECT_EQ(PlayerAvatarData::ConvertToJson(*container.opponentAvatarBuilder->data), opponentAvatar);
  EXPECT_FALSE(IsShown("Game/MatchPlayers/OpponentPlayer/Avatar/Background/Default"));
  EXPECT_NE(AnalyticsLines().find(R"("is_private":0)"), std::string::npos) << AnalyticsLines();

  // Every mark comes from the service: the board shows what it reports to the opponent.
  Guess("slate");
  // The service answers from the asker's side, so the player's marks are opponent_results here.
  // The fallback "?" keeps a missing value from matching the empty string of an unmarked row.
  EXPECT_EQ(RowMarks(0), Opponent().Sync().opponent_results.value_or("?"));
  // Against crane, s, l and t are absent while a and e stand in their places: 0, 0, 2, 0, 2.
  EXPECT_EQ(RowMarks(0), "00202");
  Opponent().Submit("apple");
  Opponent().Submit("cargo");
  Play(1.5);
  // Here player_results are the opponent's own, one group per guess. In apple the a belongs
  // elsewhere and the e fits, giving 10002; in cargo the c fits while a and r belong elsewhere,
  // giving 21100.
  EXPECT_EQ(Opponent().Sync().player_results, "10002,21100");
  // The cells follow those digits: 1 is the another-spot key, 0 the wrong key and 2 the
  // correct-spot key.
  EXPECT_EQ(OpponentCell(0, 0), "letter_box_another_spot_bg");
  EXPECT_EQ(OpponentCell(0, 1), "letter_box_wrong_bg");
  EXPECT_EQ(OpponentCell(0, 4), "letter_box_correct_spot_bg");
  EXPECT_EQ(OpponentCell(1, 0), "letter_box_correct_spot_bg");
  EXPECT_EQ(OpponentCell(1, 2), "letter_box_another_spot_bg");
  EXPECT_EQ(OpponentCell(2, 0), "") << "a row without a guess stays blank";

  Guess("crane");
  EXPECT_TRUE(IsShown("ResultPanel"));
  EXPECT_EQ(ModeManager::CurrentResult, GameResult::Win);
  EXPECT_EQ(ResultSentence(), "You won!\nYou found the answer.");
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/AnswerText"), "Answer was CRANE");
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/PlayerName_0"), kNickname);
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/PlayerName_1"), kOpponentNickname);
  // Cells are numbered through the whole grid, five to a row, so Cell_5 starts the second guess
  // with the C of crane. The opponent's two guesses fill cells 0 to 9 and leave Cell_10 without a
  // letter.
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/Grid_0/Grid/Cell_5/Letter"), "C");
  EXPECT_TRUE(IsShown("ResultPanel/Card/MultiplayerResult/Grid_1/Grid/Cell_9/Letter"));
  EXPECT_FALSE(IsShown("ResultPanel/Card/MultiplayerResult/Grid_1/Grid/Cell_10/Letter"));
  EXPECT_FALSE(IsShown("ResultPanel/Card/Buttons/ContinueButton"));
  const auto end = Opponent().Sync();
  EXPECT_EQ(end.result_reason, "correct_answer");
  EXPECT_FALSE(end.win);

  // Try again leads back to the lobby.
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/TryAgainButton"));
  Play(0.5);
  EXPECT_TRUE(IsShown("Lobby"));
  EXPECT_FALSE(IsShown("Game"));
  EXPECT_FALSE(MultiplayerModeManager::gid.has_value());
}

// One way for a match to end: the service settings, the moves that bring the end about, and what
// the player must be shown. play starts in an opened match and may return before the end is known
// to the game.
struct Ending {
  // Also becomes the last part of the test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  std::vector<std::string> service;
  std::function<void(MatchTest&)> play;
  GameResult result;
  const char* sentence;
};

class MatchEndingTest : public MatchTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(MatchEndingTest, EachSideIsToldHowTheMatchEnded) {
  const Ending& ending = GetParam();
  StartAgainst(ending.service);
  StartQuickMatch();
  ending.play(*this);
  // Some endings are decided by the service's real clock, so this plays at near real pace, for up
  // to 15 real seconds.
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel"); })) << ending.name;
  EXPECT_EQ(ModeManager::CurrentResult, ending.result);
  EXPECT_EQ(ResultSentence(), ending.sentence);
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/AnswerText"), "Answer was CRANE");
  EXPECT_TRUE(Mode().gameFinished);
}

const std::vector<std::string> kLong = {"--match-seconds", "120", "--silence-seconds", "60"};
// As many wrong words as a side has guesses. Each must be known to the service, because an unknown
// word is not counted and the match would go on.
const std::vector<std::string> kWrongWords = {"apple", "berry", "cargo", "delta", "eagle", "fable"};

// The endings that come from guesses run under kLong, so that no time limit gets in first; the
// others shorten the one limit they test and leave the other long.
INSTANTIATE_TEST_SUITE_P(Endings, MatchEndingTest,
                         ::testing::Values(Ending{"OpponentFindsTheAnswer", kLong,
                                                  [](MatchTest& t) { t.Opponent().Submit("crane"); }, GameResult::Lose,
                                                  "You lost\nQuickfox found the answer."},
                                           Ending{"PlayerRunsOutOfGuesses", kLong,
                                                  [](MatchTest& t) {
                                                    for (const auto& word : kWrongWords) t.Guess(word);
                                                  },
                                                  GameResult::Lose, "You lost\nYou are out of guess."},
                                           Ending{"OpponentRunsOutOfGuesses", kLong,
                                                  [](MatchTest& t) {
                                                    // These go straight to the service without a frame
                                                    // in between, so the game learns of them only from a
                                                    // later poll.
                                                    for (const auto& word : kWrongWords) t.Opponent().Submit(word);
                                                  },
                                                  GameResult::Win, "You won!\nOpponent is out of guess."},
                                           Ending{"TimeIsUp",
                                                  {"--match-seconds", "3", "--silence-seconds", "60"},
                                                  [](MatchTest& t) { t.Guess("apple"); },
                                                  GameResult::Draw,
                                                  "Draw!\nTime is up!"},
                                           Ending{"OpponentGoesSilent",
                                                  {"--match-seconds", "120", "--silence-seconds", "2"},
                                                  [](MatchTest& t) { t.opponentPolls = false; },
                                                  GameResult::Win,
                                                  "You won!\nOpponent is disconnected."},
                                           Ending{"PlayerGoesSilent",
                                                  {"--match-seconds", "120", "--silence-seconds", "2"},
                                                  [](MatchTest& t) {
                                                    // The player's line is cut for longer than the service waits for a
                                                    // poll.
                                                    testing::SilentListener silent;
                                                    // The listener lives only in this lambda, so the
                                                    // line is restored before it goes.
                                                    t.CutTheLine(silent);
                                                    // A condition that never holds makes this run its
                                                    // full 3 real seconds, longer than the 2 the service
                                                    // allows. The opponent goes on polling meanwhile, so
                                                    // only the player counts as silent.
                                                    t.PlayUntil([] { return false; }, 3);
                                                    t.Reconnect();
                                                  },
                                                  GameResult::Lose,
                                                  "You lost\nYou were disconnected."}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(MatchTest, ANewPlayersFirstMatchPlaysWithoutTheRulesOverItAndTheFirstOwnGameShowsThem) {
  StartLongMatchService();
  // Has to follow StartAgainst, which marks the rules as shown.
  Platform::Settings().SetInt("helpPopUpShown", 0);  // the rules were never shown
  StartQuickMatch();
  EXPECT_FALSE(IsShown("HelpPanel")) << "the match clock runs";
  // Holding the rules back must not count as having shown them, or the own game below would start
  // without them.
  EXPECT_FALSE(PrefsManager::IsHelpPopUpShown());

  Guess("crane");
  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  Play(0.5);
  ASSERT_TRUE(Player().Tap("MainMenu/SingleplayerButton"));
  ASSERT_TRUE(Player().Tap("LevelMenu/Button_5"));
  Play(1);
  EXPECT_TRUE(IsShown("HelpPanel"));
}

TEST_F(MatchTest, AStateThatArrivesAfterTheEndChangesNothing) {
  StartLongMatchService();
  StartQuickMatch();
  Opponent().Submit("apple");
  Guess("crane");
  ASSERT_TRUE(IsShown("ResultPanel"));
  const auto shownResults = Mode().GetOpponentPlayerData()->submitResults.size();

  // A state as a poll would bring it, at odds with the finished match: three opponent guesses
  // instead of one, none by the player, and result 0.
  ResponseData::GameSyncResponseData late;
  late.succeed = true;
  late.sync_data.opponent_results = "00000,11111,22222";
  late.sync_data.opponent_guesses = "berry,cargo,crane";
  late.sync_data.player_results = "";
  late.sync_data.player_guesses = "";
  late.sync_data.result = 0;
  Mode().GameSyncSucceed(late);
  // The late state would have put 11111 in this row.
  EXPECT_EQ(OpponentCell(1, 0), "");
  EXPECT_EQ(Mode().GetOpponentPlayerData()->submitResults.size(), shownResults);
  // Had the empty player_guesses been taken over, the winning guess would be gone.
  EXPECT_EQ(Mode().GetLocalPlayerData()->submitResults.size(), 1u);
  EXPECT_EQ(ModeManager::CurrentResult, GameResult::Win);
  EXPECT_EQ(ResultSentence(), "You won!\nYou found the answer.");
}

TEST_F(MatchTest, AWordTheServiceDoesNotKnowKeepsTheRowAndIsNotCounted) {
  StartLongMatchService();
  StartQuickMatch();
  Guess("zzzzz");
  EXPECT_EQ(LabelAt("Game/Message/Text"), "Word not found");
  EXPECT_EQ(RowLetters(0), "ZZZZZ");
  EXPECT_EQ(RowMarks(0), "");
  EXPECT_TRUE(KeyboardManager::Instance->inputEnabled);
  EXPECT_EQ(Opponent().Sync().opponent_guesses, "") << "the service did not count it";

  // One key at a time, with three frames after each, until the five letters are gone and the same
  // row can be typed again.
  for (int i = 0; i < 5; ++i) {
    Host().GetEngine().GetInput().QueueKey(Key::Backspace);
    Play(0.05);
  }
  Guess("apple");
  EXPECT_EQ(RowMarks(0), "10002");
  EXPECT_EQ(Opponent().Sync().opponent_guesses, "apple");
}

TEST_F(MatchTest, AGuessThatGetsNoAnswerWaitsVisiblyAndCanBeSentAgain) {
  StartLongMatchService();
  StartQuickMatch();
  testing::SilentListener silent;
  CutTheLine(silent);
  // Has to come after CutTheLine, which sets 0.3. Two seconds leave room to look at the waiting
  // state before the request fails.
  RequestManager::Instance->requestTimeLimits = 2;
  Player().Type("APPLE");
  PressEnter();
  // Wait rather than Play, because Play lets the request finish before it steps and the waiting
  // state would be missed.
  Player().Wait(0.1);
  EXPECT_TRUE(IsShown("Game/KeyboardArea/Keyboard/English/Row2/ENTER/WaitingIcon"));
  EXPECT_FALSE(IsShown("Game/KeyboardArea/Keyboard/English/Row2/ENTER/Caption"));
  // Keys wait with the guess.
  Host().GetEngine().GetInput().QueueKey(Key::Backspace);
  Player().Wait(0.1);
  EXPECT_EQ(RowLetters(0), "APPLE");

  Play(0.2);  // the request runs out of time
  EXPECT_FALSE(IsShown("Game/KeyboardArea/Keyboard/English/Row2/ENTER/WaitingIcon"));
  EXPECT_EQ(RowLetters(0), "APPLE");
  EXPECT_EQ(RowMarks(0), "");
  Reconnect();
  // The letters are still in the row, so Enter alone sends the guess again.
  PressEnter();
  Play(1.0);
  EXPECT_EQ(RowMarks(0), "10002");
}

TEST_F(MatchTest, APollThatRunsOutOfTimeIsFollowedByTheNext) {
  StartLongMatchService();
  StartQuickMatch();
  testing::SilentListener silent;
  CutTheLine(silent);
  Opponent().Submit("apple");
  Play(3);
  EXPECT_EQ(OpponentCell(0, 0), "") << "no poll got through";
  Reconnect();
  // Nothing restarts the polling here: the game must have kept asking through the failures.
  Play(1.5);
  EXPECT_EQ(OpponentCell(0, 0), "letter_box_another_spot_bg");
  EXPECT_TRUE(IsMatchRunning());
}

TEST_F(MatchTest, AMatchOpensWithItsLanguageAndThreeTwoOneThenCountsDownTheRestAndLeavesTheEndToTheService) {
  StartAgainst({"--match-seconds", "120", "--silence-seconds", "60"});
  // The steps of StartQuickMatch without its wait for the opening, which is what this test looks
  // at first.
  EnterLobby();
  ASSERT_FALSE(NewOpponent().Search(std::nullopt, true));
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchButton"));
  ASSERT_TRUE(PlayUntil([] { return MultiplayerModeManager::gid.has_value(); }));
  // The opponent learns of the match at its next lobby poll and polls the match from then on:
  // a silent one would lose it by disconnection once the test ran a minute.
  ASSERT_TRUE(Opponent().Search(std::nullopt, true));

  // This poll made the match: it opens in three seconds, as the service tells both players.
  EXPECT_TRUE(IsShown("Game/MatchOpening"));
  EXPECT_EQ(LabelAt("Game/MatchOpening/Card/Count"), "3");
  EXPECT_EQ(LabelAt("Game/MatchOpening/Card/Header"), "Words of this match");
  EXPECT_EQ(Host().GetEngine().Root().Find("Game/MatchOpening/Card/Badge")->GetComponent<Image>()->picture(),
            LanguageReferences::Instance->GetLanguageShadowedSprite("English"));
  // 120 seconds less the three of the opening, shown as 1:57.
  EXPECT_FLOAT_EQ(Mode().multiplayerTotalTime, 117) << "the match's time after its opening";
  EXPECT_EQ(LabelAt("Game/MatchPlayers/RemainingTime/Seconds"), "1:57");
  Player().Type("APPLE");
  PressEnter();
  // About 1.8 of the three seconds are left after this, which the count shows as 2.
  Play(1.2);
  EXPECT_EQ(RowLetters(0), "") << "no guess before the match opens";
  EXPECT_EQ(LabelAt("Game/MatchOpening/Card/Count"), "2");
  EXPECT_EQ(LabelAt("Game/MatchPlayers/RemainingTime/Seconds"), "1:57") << "the clock waits for the opening";
  WaitForTheOpening();
  EXPECT_FALSE(IsShown("Game/MatchOpening"));

  RemainingTimeManager& timer = *GameTopBarManager::Instance->remainingTimeManager;
  // Waiting for the opening may already have used up some of the 117 seconds; this is how much, so
  // that the next Play ends close to 30.7.
  const double started = 117 - timer.GetRemainingTime();
  // 117 less 30.7 leaves 86.3 seconds, shown as 1:26 and as a bar filled to about 0.738. The
  // fraction keeps the reading clear of a change of second.
  Play(30.7 - started);
  EXPECT_EQ(LabelAt("Game/MatchPlayers/RemainingTime/Seconds"), "1:26");
  EXPECT_NEAR(GameContainerManager::Instance->Object()
                  .Find("MatchPlayers/RemainingTime/Bar/Fill")
                  ->GetComponent<Image>()
                  ->fillAmount(),
              86.3 / 117, 0.003);
  // Brings game time to 125 seconds after the opening, past the 117. Frames are stepped faster
  // than real time, so the service has not yet ended the match and the clock has to rest at zero.
  Play(125 - 30.7);
  EXPECT_EQ(LabelAt("Game/MatchPlayers/RemainingTime/Seconds"), "0:00");
  EXPECT_EQ(GameContainerManager::Instance->Object()
                .Find("MatchPlayers/RemainingTime/Bar/Fill")
                ->GetComponent<Image>()
                ->fillAmount(),
            0);
  EXPECT_TRUE(IsMatchRunning());
  EXPECT_FALSE(IsShown("ResultPanel"));
  Guess("apple");
  EXPECT_EQ(RowMarks(0), "10002") << "the match goes on until the service ends it";
}

TEST_F(MatchTest, TheOpponentsAvatarIsAskedForAgainUntilItComes) {
  StartLongMatchService();
  NewOpponent().SetAvatar(
      R"({"version":"AvatarV1","extras":"","backgroundColor":"#F9D401","data":[{"key":"Bodies","value":"Body_2","color":"","extras":""},{"key":"Kits","value":"Kit_1","color":"","extras":""},{"key":"Hairs","value":"Hair_1","color":"","extras":""},{"key":"Faces","value":"Face_2","color":"","extras":""}]})");
  StartQuickMatch();
  auto& container = *GameContainerManager::Instance;
  // Puts the game back to having no opponent avatar and reports the request as failed, as if the
  // answer had been lost.
  container.opponentAvatarBuilder->BuildAvatar(std::nullopt);
  container.GetOpponentAvatarFailed("the answer was lost");
  // 4.8 seconds fall just short of the retry, and the 0.4 after them pass it, at 5.2.
  Play(4.8);
  EXPECT_FALSE(container.opponentAvatarBuilder->data.has_value()) << "the retry waits five seconds";
  Play(0.4);
  ASSERT_TRUE(container.opponentAvatarBuilder->data.has_value());
  EXPECT_EQ(container.opponentAvatarBuilder->data->backgroundColor, "#F9D401");
}

}  // namespace
}  // namespace glimbo

// The answer records read from the service's JSON, the match lists' split getters, the reason
// texts and the event decoder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/service/GameResultReasonExtensions.h"
#include "client/service/GameSyncEventDetails.h"
#include "client/service/ResponseData.h"
#include "client/service/WordSubmitEventDetails.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/JsonRecord.h"

namespace glimbo {
namespace {

using ::testing::ElementsAre;
using RD = ResponseData;

// Each record is read from a JSON literal by FromJsonText and compared field by field, so a wire
// name that no longer matches its field shows up as a failed value.
TEST(ResponseDataTest, EveryRecordReadsEachOfItsWireFields) {
  // The record has no use for the key "extra"; the read has to pass over it instead of failing.
  const auto check = FromJsonText<RD::ServerCheckResponseData>(
      R"({"can_play":false,"error":"old_client","description":"update","extra":1})");
  EXPECT_FALSE(check.can_play);
  EXPECT_EQ(check.error, "old_client");
  EXPECT_EQ(check.description, "update");

  EXPECT_TRUE(FromJsonText<RD::JoinLobbyResponseData>(R"({"succeed":true})").succeed);

  const auto lobby =
      FromJsonText<RD::LobbySyncResponseData>(R"({"succeed":true,"is_found":true,"gid":"g7","opponent_nickname":"Rival"})");
  EXPECT_TRUE(lobby.succeed && lobby.is_found);
  EXPECT_EQ(lobby.gid, "g7");
  EXPECT_EQ(lobby.opponent_nickname, "Rival");

  // sync_data is an object inside the answer, so this also covers a record nested in a record.
  const auto submit = FromJsonText<RD::SubmitWordData>(
      R"({"succeed":true,"word_exists":true,"sync_data":{"player_results":"22222","player_guesses":"crane",
          "opponent_results":"","opponent_guesses":"","result":1,"result_reason":"correct_answer",
          "answer":"crane","win":true}})");
  EXPECT_TRUE(submit.succeed && submit.word_exists);
  EXPECT_EQ(submit.sync_data.result, 1);
  EXPECT_EQ(submit.sync_data.result_reason, "correct_answer");
  EXPECT_EQ(submit.sync_data.answer, "crane");
  EXPECT_TRUE(submit.sync_data.win);
  // The getter hands back a pointer to the cut list. A text without a comma, here "crane", gives a
  // list of one.
  EXPECT_THAT(*submit.sync_data.GetPlayerGuessesArray(), ElementsAre("crane"));

  // Only result is present in sync_data. The missing fields must not stop the read, and -1 must
  // keep its sign.
  const auto sync = FromJsonText<RD::GameSyncResponseData>(R"({"succeed":true,"sync_data":{"result":-1}})");
  EXPECT_EQ(sync.sync_data.result, -1);

  const auto nickname = FromJsonText<RD::SetNicknameData>(R"({"succeed":true,"nickname":"Neo_1","error":""})");
  EXPECT_EQ(nickname.nickname, "Neo_1");

  // next_word_ts is activate_ts plus 86400, one day in seconds. current_ts lies 6352 seconds into
  // that day, which leaves the 80048 checked below.
  const auto daily = FromJsonText<RD::DailyChallengeData>(
      R"({"succeed":true,"error":"","data":{"word":"logic","activate_ts":2147483648,"current_ts":2147490000,
          "next_word_ts":2147570048,"day_no":1088,"dt":"2038-01-19 03:14:08"}})");
  EXPECT_EQ(daily.data.word, "logic");
  EXPECT_EQ(daily.data.activate_ts, 2147483648);  // past the 32-bit range: the countdown keeps working
  EXPECT_EQ(daily.data.next_word_ts - daily.data.current_ts, 80048);
  EXPECT_EQ(daily.data.day_no, 1088);

  // The avatar is JSON text carried inside a JSON string. Reading the answer removes one level of
  // escaping and leaves the inner object as plain text.
  const auto avatar = FromJsonText<RD::GetOpponentAvatarResponseData>(R"({"succeed":true,"error":"","avatar":"{\"a\":1}"})");
  EXPECT_EQ(avatar.avatar, R"({"a":1})");

  const auto versus = FromJsonText<RD::GetVersusStatsResponseData>(R"({"succeed":true,"data":{"win":4,"tie":1,"lose":2}})");
  // Each count gets its own decimal digit, 4 * 100 + 1 * 10 + 2 = 412, so two swapped fields would
  // change the number. This works as long as the counts stay below 10.
  EXPECT_EQ(versus.data.win * 100 + versus.data.tie * 10 + versus.data.lose, 412);
  const auto stats = FromJsonText<RD::MultiplayerStatsResponseData>(R"({"data":{"win":9,"tie":8,"lose":7}})");
  EXPECT_EQ(stats.data.win * 100 + stats.data.tie * 10 + stats.data.lose, 987);

  const auto matches = FromJsonText<RD::LatestMatchesResponseData>(
      R"({"succeed":true,"data":[{"opponent_nickname":"B","result":-1,"create_dt":"2024-03-05 10:00"},
                                 {"opponent_nickname":"A","result":1,"create_dt":"2024-03-04 09:00"}]})");
  // An assertion that ends the test, because the lines below index into the list.
  ASSERT_EQ(matches.data.size(), 2u);
  // The list keeps the order of the JSON array: "B" was sent first and stays first.
  EXPECT_EQ(matches.data[0].opponent_nickname, "B");
  EXPECT_EQ(matches.data[0].result, -1);
  EXPECT_EQ(matches.data[1].create_dt, "2024-03-04 09:00");
}

TEST(ResponseDataTest, TheChallengeDateIsThePieceBeforeTheFirstSpace) {
  RD::DailyChallengeData::ChallengeData challenge;
  // With no space the whole text is the date, and an empty text stays empty. "a b c" shows that
  // later spaces play no part.
  for (const auto& [dt, date] : std::vector<std::pair<std::string, std::string>>{
           {"2024-03-05 00:00:01", "2024-03-05"}, {"2024-03-05", "2024-03-05"}, {"", ""}, {"a b c", "a"}}) {
    challenge.dt = dt;
    EXPECT_EQ(challenge.GetDateTimeYMD(), date) << dt;
  }
}

// Two cases must stay apart: a text that is present but empty gives a list holding one empty
// string, while a text missing from the JSON gives a null pointer.
TEST(ResponseDataTest, TheMatchListsAreCutAtEveryCommaOnceAndAbsentTextsGiveNothing) {
  const auto data = FromJsonText<RD::GameSyncData>(
      R"({"player_results":"","opponent_results":"20110,22222","player_guesses":"a,,b"})");
  EXPECT_THAT(*data.GetPlayerResultsArray(), ElementsAre(""));
  EXPECT_THAT(*data.GetOpponentResultsArray(), ElementsAre("20110", "22222"));
  // The empty piece between the two commas is kept, so "a,,b" gives three entries and "b" stays at
  // index 2. Dropping it would shift later guesses against their results.
  EXPECT_THAT(*data.GetPlayerGuessesArray(), ElementsAre("a", "", "b"));
  EXPECT_EQ(data.GetOpponentGuessesArray(), nullptr);
  // This compares the returned pointers, not the contents: the second call must give the same list
  // again and not a fresh cut.
  EXPECT_EQ(data.GetOpponentResultsArray(), data.GetOpponentResultsArray());

  // An empty list still gives one result record, with no marks.
  const auto none = WordSubmitResult::ConvertStringArrayToWordSubmitResult({}, *data.GetPlayerResultsArray());
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].results.empty());
  // Guesses and marks are paired by index: "crane" goes with "20110" and "slate" with "22222".
  const auto paired = WordSubmitResult::ConvertStringArrayToWordSubmitResult({"crane", "slate"},
                                                                            *data.GetOpponentResultsArray());
  ASSERT_EQ(paired.size(), 2u);
  EXPECT_EQ(paired[0].submitted, "crane");
  EXPECT_EQ(paired[1].submitted, "slate");
  // The correct flag is derived from the marks alone here, since no answer is passed in; "22222"
  // has the mark 2 on all five letters.
  EXPECT_TRUE(paired[1].isCorrectAnswer);
}

TEST(ResponseDataTest, ResultReasonTextsAreExact) {
  // Matching is case-sensitive, so "Correct_Answer" is not recognised. A text without a match, the
  // empty one included, becomes Unknown and does not throw.
  const std::vector<std::pair<std::string, GameResultReason>> cases = {
      {"correct_answer", GameResultReason::CorrectAnswer}, {"out_of_guess", GameResultReason::OutOfGuess},
      {"out_of_time", GameResultReason::OutOfTime},        {"disconnected", GameResultReason::Disconnected},
      {"Correct_Answer", GameResultReason::Unknown},      {"", GameResultReason::Unknown},
      {"draw", GameResultReason::Unknown}};
  for (const auto& [text, reason] : cases) {
    EXPECT_EQ(GameResultReasonExtensions::ConvertStringToGameResultReason(text), reason) << text;
  }
}

TEST(ResponseDataTest, TheReadableReasonNamesTheOpponentWhereTheOpponentDidIt) {
  Resources::SetRoot(GLIMBO_CONTENT_DIR);
  struct Case {
    GameResultReason reason;
    GameResult result;
    std::string text;
  };
  // The result is seen from this player's side and decides who is named. A lost match with
  // CorrectAnswer means the opponent found the word, so the nickname appears; a draw reads as the
  // player's own find. OutOfTime gives the same text for a win and a loss.
  const std::vector<Case> cases = {
      {GameResultReason::OutOfTime, GameResult::Win, "Time is up!"},
      {GameResultReason::OutOfTime, GameResult::Lose, "Time is up!"},
      {GameResultReason::CorrectAnswer, GameResult::Lose, "Rival found the answer."},
      {GameResultReason::CorrectAnswer, GameResult::Win, "You found the answer."},
      {GameResultReason::CorrectAnswer, GameResult::Draw, "You found the answer."},
      {GameResultReason::OutOfGuess, GameResult::Lose, "You are out of guess."},
      {GameResultReason::OutOfGuess, GameResult::Draw, "Opponent is out of guess."},
      {GameResultReason::Disconnected, GameResult::Lose, "You were disconnected."},
      {GameResultReason::Disconnected, GameResult::Win, "Opponent is disconnected."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameResultReasonExtensions::ConvertToReadable(c.reason, c.result, "Rival"), c.text)
        << static_cast<int>(c.reason) << "/" << static_cast<int>(c.result);
  }
  // The capture starts after the loop and before the Unknown call, so the error it finds comes
  // from that call. The text returned is then empty.
  LogCapture log;
  EXPECT_EQ(GameResultReasonExtensions::ConvertToReadable(GameResultReason::Unknown, GameResult::Win, "Rival"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unrecognized gameResultReason: Unknown"));
}

TEST(ResponseDataTest, TheEventDecoderMakesTheRecordOfEachCode) {
  // Code 0 carries no content: the decoder must return its record without parsing the text, or
  // "not json" would throw.
  EXPECT_NE(dynamic_cast<GameSyncTickEventDetails*>(GameSyncEventDetails::ConvertToGameSyncEvent("not json", 0).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<WordSubmitNotFoundEventDetails*>(GameSyncEventDetails::ConvertToGameSyncEvent("", 201).get()),
            nullptr);
  // Codes without a record give null, even right beside known ones, such as 1 after 0 or 202 after
  // 201.
  for (const int unknown : {1, 99, 202, 301, -1}) {
    EXPECT_EQ(GameSyncEventDetails::ConvertToGameSyncEvent("{}", unknown), nullptr) << unknown;
  }

  const auto start = GameSyncEventDetails::ConvertToGameSyncEvent(R"({"ids":["u1","u2"],"nicknames":["A","B"]})", 100);
  // The cast pointer only borrows the record; start owns it and has to outlive the checks.
  const auto* started = dynamic_cast<GameSyncEventDetailsStartGame*>(start.get());
  ASSERT_NE(started, nullptr);
  EXPECT_THAT(started->ids, ElementsAre("u1", "u2"));
  EXPECT_THAT(started->nicknames, ElementsAre("A", "B"));
  EXPECT_TRUE(GameSyncEventDetailsStartGame().ids.empty());

  const auto win = GameSyncEventDetails::ConvertToGameSyncEvent(
      R"({"reason":"out_of_time","winnerId":"u2","answer":"crane"})", 300);
  const auto* won = dynamic_cast<GameSyncEventDetailsWin*>(win.get());
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->reason + "/" + won->winnerId + "/" + won->answer, "out_of_time/u2/crane");

  // The marks arrive as an array of numbers, unlike the comma-separated texts of the match lists,
  // and are joined into "21002" further down.
  const auto word = GameSyncEventDetails::ConvertToGameSyncEvent(
      R"({"results":[2,1,0,0,2],"letters":["c","r","a","n","e"],"wordExists":true,"submitted":"crane",
          "isCorrectAnswer":false})",
      200);
  const auto* submitted = dynamic_cast<WordSubmitEventDetails*>(word.get());
  ASSERT_NE(submitted, nullptr);
  // The same event is passed twice to show that each event gives one result.
  const auto results = WordSubmitEventDetails::ConvertToWordSubmitResult({*submitted, *submitted});
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].ConvertResultsToString(), "21002");
  EXPECT_EQ(results[0].submitted, "crane");
  EXPECT_TRUE(results[0].wordExists);
  EXPECT_FALSE(results[0].isCorrectAnswer);

  // Code 100 does parse its text, so the input that code 0 ignores throws here.
  EXPECT_THROW(GameSyncEventDetails::ConvertToGameSyncEvent("not json", 100), std::exception);
  // This text is valid JSON, so the error comes from filling the record and not from the syntax.
  // The marks accepted above are 0, 1 and 2.
  EXPECT_THROW(GameSyncEventDetails::ConvertToGameSyncEvent(R"({"results":[3]})", 200), JsonRecordError);
}

}  // namespace
}  // namespace glimbo

// The game service's answer records, as the service writes them and the game reads them.
#include "common/wire/ResponseData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/json/JsonRecord.h"

namespace glimbo {
namespace {

using ::testing::ElementsAre;
using RD = ResponseData;

// Reads the text as one record type and writes it straight back. Every instantiation has the same
// signature, so records of different types can share one table of function pointers.
template <typename Record>
std::string RoundTrip(const std::string& text) {
  return ToJsonText(FromJsonText<Record>(text));
}

TEST(ResponseDataTest, EveryRecordWritesBackTheWireTextItReadFieldForFieldInOrder) {
  // Each text lists its keys in the record's own order and without spaces, since the comparison is
  // exact. The two lobby texts complement each other: the first has match_seconds but no error,
  // the second the reverse, so a key that was absent on reading must stay absent on writing.
  const std::vector<std::pair<std::string, std::string (*)(const std::string&)>> cases = {
      {R"({"can_play":false,"error":"old_client","description":"update"})", RoundTrip<RD::ServerCheckResponseData>},
      {R"({"succeed":true})", RoundTrip<RD::JoinLobbyResponseData>},
      {R"({"succeed":true,"is_found":true,"gid":"g7","opponent_nickname":"Rival","match_seconds":180.0})",
       RoundTrip<RD::LobbySyncResponseData>},
      {R"({"succeed":false,"is_found":false,"gid":"","opponent_nickname":"","error":"language_unavailable"})",
       RoundTrip<RD::LobbySyncResponseData>},
      {R"({"succeed":true,"sync_data":{"opponent_results":"","player_results":"10002","player_guesses":"apple",)"
       R"("opponent_guesses":"","result":-1,"result_reason":"","answer":"","win":false}})",
       RoundTrip<RD::GameSyncResponseData>},
      {R"({"succeed":false,"word_exists":true,"sync_data":{"opponent_results":"22222","player_results":"",)"
       R"("player_guesses":"","opponent_guesses":"crane","result":1,"result_reason":"correct_answer",)"
       R"("answer":"crane","win":false},"error":"match_over"})",
       RoundTrip<RD::SubmitWordData>},
      {R"({"succeed":false,"nickname":"Neo_1","error":"nickname_too_short"})", RoundTrip<RD::SetNicknameData>},
      {R"({"succeed":true,"error":"","data":{"word":"logic","activate_ts":2147483648,"current_ts":2147490000,)"
       R"("next_word_ts":2147570048,"day_no":1088,"dt":"2038-01-19 03:14:08"}})",
       RoundTrip<RD::DailyChallengeData>},
      {R"({"succeed":true,"error":"","avatar":"{\"a\":1}"})", RoundTrip<RD::GetOpponentAvatarResponseData>},
      {R"({"succeed":true,"data":{"win":4,"tie":1,"lose":2}})", RoundTrip<RD::GetVersusStatsResponseData>},
      {R"({"succeed":true,"data":{"win":9,"tie":8,"lose":7}})", RoundTrip<RD::MultiplayerStatsResponseData>},
      {R"({"succeed":true,"data":[{"opponent_nickname":"B","result":-1,"create_dt":"2024-03-05 10:00:00"},)"
       R"({"opponent_nickname":"A","result":1,"create_dt":"2024-03-04 09:00:00"}]})",
       RoundTrip<RD::LatestMatchesResponseData>},
  };
  // A key the record does not know would be dropped on reading, so a misspelt or forgotten field
  // shows up here as a difference in the text.
  for (const auto& [text, roundTrip] : cases) EXPECT_EQ(roundTrip(text), text);
}

TEST(ResponseDataTest, EveryRecordReadsEachOfItsWireFields) {
  // The unknown key at the end must not disturb the others, so the service can add fields without
  // breaking the game.
  const auto check = FromJsonText<RD::ServerCheckResponseData>(
      R"({"can_play":false,"error":"old_client","description":"update","extra":1})");
  EXPECT_FALSE(check.can_play);
  EXPECT_EQ(check.error, "old_client");
  EXPECT_EQ(check.description, "update");

  EXPECT_TRUE(FromJsonText<RD::JoinLobbyResponseData>(R"({"succeed":true})").succeed);

  const auto lobby = FromJsonText<RD::LobbySyncResponseData>(
      R"({"succeed":true,"is_found":true,"gid":"g7","opponent_nickname":"Rival"})");
  EXPECT_TRUE(lobby.succeed && lobby.is_found);
  EXPECT_EQ(lobby.gid, "g7");
  EXPECT_EQ(lobby.opponent_nickname, "Rival");
  // No error key gives an empty optional, which is different from an error that is an empty
  // string.
  EXPECT_EQ(lobby.error, std::nullopt);

  // The player's lists come before the opponent's here, the reverse of the order used for writing
  // above, so fields must be found by key and not by position.
  const auto submit = FromJsonText<RD::SubmitWordData>(
      R"({"succeed":true,"word_exists":true,"sync_data":{"player_results":"22222","player_guesses":"crane",
          "opponent_results":"","opponent_guesses":"","result":1,"result_reason":"correct_answer",
          "answer":"crane","win":true}})");
  EXPECT_TRUE(submit.succeed && submit.word_exists);
  EXPECT_EQ(submit.sync_data.result, 1);
  EXPECT_EQ(submit.sync_data.result_reason, "correct_answer");
  EXPECT_EQ(submit.sync_data.answer, "crane");
  EXPECT_TRUE(submit.sync_data.win);
  // The getter returns a pointer, hence the dereference. A text without a comma gives a list of
  // one.
  EXPECT_THAT(*submit.sync_data.GetPlayerGuessesArray(), ElementsAre("crane"));

  // A partial sync_data is accepted: only the result is sent, and the other fields are left as
  // they were initialized.
  const auto sync = FromJsonText<RD::GameSyncResponseData>(R"({"succeed":true,"sync_data":{"result":-1}})");
  EXPECT_EQ(sync.sync_data.result, -1);

  const auto nickname = FromJsonText<RD::SetNicknameData>(R"({"succeed":true,"nickname":"Neo_1","error":""})");
  EXPECT_EQ(nickname.nickname, "Neo_1");

  const auto daily = FromJsonText<RD::DailyChallengeData>(
      R"({"succeed":true,"error":"","data":{"word":"logic","activate_ts":2147483648,"current_ts":2147490000,
          "next_word_ts":2147570048,"day_no":1088,"dt":"2038-01-19 03:14:08"}})");
  EXPECT_EQ(daily.data.word, "logic");
  EXPECT_EQ(daily.data.activate_ts, 2147483648);  // past the 32-bit range: the countdown keeps working
  // 2147570048 - 2147490000 = 80048 seconds. Both stamps lie above 2147483647, so narrowing either
  // field to 32 bits would be noticed.
  EXPECT_EQ(daily.data.next_word_ts - daily.data.current_ts, 80048);
  EXPECT_EQ(daily.data.day_no, 1088);
  // Without a word the service sends no data at all.
  const auto noWord = FromJsonText<RD::DailyChallengeData>(R"({"succeed":false,"error":"not_started"})");
  EXPECT_FALSE(noWord.succeed);
  EXPECT_EQ(noWord.data.word, "");

  const auto avatar =
      FromJsonText<RD::GetOpponentAvatarResponseData>(R"({"succeed":true,"error":"","avatar":"{\"a\":1}"})");
  // The avatar travels as JSON text inside a JSON string. Reading removes one layer of escaping
  // and leaves the inner object as unparsed text.
  EXPECT_EQ(avatar.avatar, R"({"a":1})");

  const auto versus =
      FromJsonText<RD::GetVersusStatsResponseData>(R"({"succeed":true,"data":{"win":4,"tie":1,"lose":2}})");
  // Packs three one-digit counts into one number, 4 * 100 + 1 * 10 + 2 = 412, so two swapped
  // fields would give a different result.
  EXPECT_EQ(versus.data.win * 100 + versus.data.tie * 10 + versus.data.lose, 412);
  const auto stats = FromJsonText<RD::MultiplayerStatsResponseData>(R"({"data":{"win":9,"tie":8,"lose":7}})");
  EXPECT_EQ(stats.data.win * 100 + stats.data.tie * 10 + stats.data.lose, 987);

  // The matches must keep the order they were sent in. Their create_dt has no seconds here, unlike
  // in the round trip, and is still kept as the text it was.
  const auto matches = FromJsonText<RD::LatestMatchesResponseData>(
      R"({"succeed":true,"data":[{"opponent_nickname":"B","result":-1,"create_dt":"2024-03-05 10:00"},
                                 {"opponent_nickname":"A","result":1,"create_dt":"2024-03-04 09:00"}]})");
  ASSERT_EQ(matches.data.size(), 2u);
  EXPECT_EQ(matches.data[0].opponent_nickname, "B");
  EXPECT_EQ(matches.data[0].result, -1);
  EXPECT_EQ(matches.data[1].create_dt, "2024-03-04 09:00");
}

TEST(ResponseDataTest, TheChallengeDateIsThePieceBeforeTheFirstSpace) {
  // One record serves all the cases, so the date must follow the current dt and not a result kept
  // from an earlier one. Without a space the whole text is the date, and an empty dt gives an
  // empty date.
  RD::DailyChallengeData::ChallengeData challenge;
  for (const auto& [dt, date] : std::vector<std::pair<std::string, std::string>>{
           {"2024-03-05 00:00:01", "2024-03-05"}, {"2024-03-05", "2024-03-05"}, {"", ""}, {"a b c", "a"}}) {
    challenge.dt = dt;
    EXPECT_EQ(challenge.GetDateTimeYMD(), date) << dt;
  }
}

TEST(ResponseDataTest, TheMatchListsAreCutAtEveryCommaOnceAndAbsentTextsGiveNothing) {
  // The four lists cover the different inputs: an empty text, a text with one comma, a text with
  // two adjacent commas, and opponent_guesses, which is left out altogether.
  const auto data = FromJsonText<RD::GameSyncData>(
      R"({"player_results":"","opponent_results":"20110,22222","player_guesses":"a,,b"})");
  // An empty text has no comma and therefore one piece, so the list holds one empty string and is
  // not itself empty.
  EXPECT_THAT(*data.GetPlayerResultsArray(), ElementsAre(""));
  EXPECT_THAT(*data.GetOpponentResultsArray(), ElementsAre("20110", "22222"));
  // Two commas make three pieces, and the empty one in the middle is kept so that later entries do
  // not shift.
  EXPECT_THAT(*data.GetPlayerGuessesArray(), ElementsAre("a", "", "b"));
  // An absent text gives a null pointer, so a caller has to test the result before dereferencing
  // it.
  EXPECT_EQ(data.GetOpponentGuessesArray(), nullptr);
  // This compares the pointers and not the contents: the second call must hand out the list that
  // the first one made.
  EXPECT_EQ(data.GetOpponentResultsArray(), data.GetOpponentResultsArray());
  // An absent list is not written back either.
  EXPECT_EQ(ToJsonText(data).find("opponent_guesses"), std::string::npos);
}

}  // namespace
}  // namespace glimbo

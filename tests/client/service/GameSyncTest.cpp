// What the game makes of a match's state: the result records of the sync lists, the reason
// texts and the event decoder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/multiplayer/GameResultReasonExtensions.h"
#include "client/service/GameSyncEventDetails.h"
#include "client/service/WordSubmitEventDetails.h"
#include "common/json/JsonRecord.h"
#include "common/wire/ResponseData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace glimbo {
namespace {

using ::testing::ElementsAre;

// The opponent text "20110,22222" is split at the comma into two groups of marks, and the word at
// the same index fills in submitted: crane goes with 20110, slate with 22222.
TEST(GameSyncTest, TheMatchListsOfASyncBecomeResultRecordsPairedByPosition) {
  const auto data =
      FromJsonText<ResponseData::GameSyncData>(R"({"player_results":"","opponent_results":"20110,22222"})");
  // An empty list still gives one result record, with no marks.
  const auto none = WordSubmitResult::ConvertStringArrayToWordSubmitResult({}, *data.GetPlayerResultsArray());
  // A fatal check, because the next line reads none[0], which an empty vector does not have.
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].results.empty());
  const auto paired =
      WordSubmitResult::ConvertStringArrayToWordSubmitResult({"crane", "slate"}, *data.GetOpponentResultsArray());
  ASSERT_EQ(paired.size(), 2u);
  EXPECT_EQ(paired[0].submitted, "crane");
  EXPECT_EQ(paired[1].submitted, "slate");
  // The sync list carries marks but no flag, so the answer has to be read off the marks: 22222, a
  // 2 in every place, counts as correct.
  EXPECT_TRUE(paired[1].isCorrectAnswer);
}

// The match is exact and case-sensitive: "Correct_Answer", the empty text and the unlisted "draw"
// all come out as Unknown instead of throwing.
TEST(GameSyncTest, ResultReasonTextsAreExact) {
  const std::vector<std::pair<std::string, GameResultReason>> cases = {
      {"correct_answer", GameResultReason::CorrectAnswer},
      {"out_of_guess", GameResultReason::OutOfGuess},
      {"out_of_time", GameResultReason::OutOfTime},
      {"disconnected", GameResultReason::Disconnected},
      {"Correct_Answer", GameResultReason::Unknown},
      {"", GameResultReason::Unknown},
      {"draw", GameResultReason::Unknown}};
  for (const auto& [text, reason] : cases) {
    EXPECT_EQ(GameResultReasonExtensions::ConvertStringToGameResultReason(text), reason) << text;
  }
}

// The result is the local player's, so one reason reads differently by side: OutOfGuess with Lose
// speaks of "You", with Draw of "Opponent". In these cases the given name appears just for
// CorrectAnswer with Lose. A Draw with CorrectAnswer reads like a Win.
TEST(GameSyncTest, TheReadableReasonNamesTheOpponentWhereTheOpponentDidIt) {
  Resources::SetRoot(GLIMBO_CONTENT_DIR);
  struct Case {
    GameResultReason reason;
    GameResult result;
    std::string text;
  };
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
  // Made after the loop, so the error found below belongs to the Unknown reason, which gives an
  // empty text and a log entry.
  LogCapture log;
  EXPECT_EQ(GameResultReasonExtensions::ConvertToReadable(GameResultReason::Unknown, GameResult::Win, "Rival"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unrecognized gameResultReason: Unknown"));
}

// The code alone picks the record type, and the text is parsed according to it. Codes 0 and 201
// accept text that is not JSON, while 100 throws on the same "not json".
TEST(GameSyncTest, TheEventDecoderMakesTheRecordOfEachCode) {
  EXPECT_NE(dynamic_cast<GameSyncTickEventDetails*>(GameSyncEventDetails::ConvertToGameSyncEvent("not json", 0).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<WordSubmitNotFoundEventDetails*>(GameSyncEventDetails::ConvertToGameSyncEvent("", 201).get()),
            nullptr);
  // A code without a record gives a null pointer, not an exception, even right beside a known one,
  // such as 99 next to 100 or 202 next to 201. Callers have to check for it.
  for (const int unknown : {1, 99, 202, 301, -1}) {
    EXPECT_EQ(GameSyncEventDetails::ConvertToGameSyncEvent("{}", unknown), nullptr) << unknown;
  }

  const auto start = GameSyncEventDetails::ConvertToGameSyncEvent(R"({"ids":["u1","u2"],"nicknames":["A","B"]})", 100);
  // The cast pointer borrows from start, which keeps ownership. It is null both for a missing
  // record and for one of another type, so one check covers both.
  const auto* started = dynamic_cast<GameSyncEventDetailsStartGame*>(start.get());
  ASSERT_NE(started, nullptr);
  EXPECT_THAT(started->ids, ElementsAre("u1", "u2"));
  EXPECT_THAT(started->nicknames, ElementsAre("A", "B"));
  EXPECT_TRUE(GameSyncEventDetailsStartGame().ids.empty());

  const auto win =
      GameSyncEventDetails::ConvertToGameSyncEvent(R"({"reason":"out_of_time","winnerId":"u2","answer":"crane"})", 300);
  const auto* won = dynamic_cast<GameSyncEventDetailsWin*>(win.get());
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->reason + "/" + won->winnerId + "/" + won->answer, "out_of_time/u2/crane");

  const auto word = GameSyncEventDetails::ConvertToGameSyncEvent(
      R"({"results":[2,1,0,0,2],"letters":["c","r","a","n","e"],"wordExists":true,"submitted":"crane",
          "isCorrectAnswer":false})",
      200);
  const auto* submitted = dynamic_cast<WordSubmitEventDetails*>(word.get());
  ASSERT_NE(submitted, nullptr);
  // The same record goes in twice to show that each input gives its own result.
  const auto results = WordSubmitEventDetails::ConvertToWordSubmitResult({*submitted, *submitted});
  ASSERT_EQ(results.size(), 2u);
  // Marks are joined without a separator, so [2,1,0,0,2] becomes "21002", the same form the sync
  // lists use.
  EXPECT_EQ(results[0].ConvertResultsToString(), "21002");
  EXPECT_EQ(results[0].submitted, "crane");
  EXPECT_TRUE(results[0].wordExists);
  EXPECT_FALSE(results[0].isCorrectAnswer);

  // Broken text throws once the code needs its contents. Well-formed JSON can be refused too: a
  // results list holding 3 ends in JsonRecordError, where the accepted lists above hold 0 to 2.
  EXPECT_THROW(GameSyncEventDetails::ConvertToGameSyncEvent("not json", 100), std::exception);
  EXPECT_THROW(GameSyncEventDetails::ConvertToGameSyncEvent(R"({"results":[3]})", 200), JsonRecordError);
}

}  // namespace
}  // namespace glimbo

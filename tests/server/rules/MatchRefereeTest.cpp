// The match rules at given moments: when time and silence end a match, and from which
// moment; what a guess and a leave decide.
#include "server/rules/MatchReferee.h"

#include <gtest/gtest.h>

namespace glimbo::service {
namespace {

// Checks the referee on match records built by hand, with each moment passed in as a number, so an
// end can be expected to the millisecond. The first test runs a table of moments through WouldEnd
// and then Settle, which writes status, winner, reason and finish time into the record. The second
// carries single records through AddGuess, Leave and RecordPoll, where each call meets what the
// calls before it left.
constexpr MatchTimings kTimings{.matchMs = 180'000, .silenceMs = 15'000, .heardLagMs = 1000};

// Fields not set here keep their defaults, and with those the cases expect time to run out at
// 180,000, which is matchMs counted from 0.
MatchRecord Match(std::int64_t lastPoll0, std::int64_t lastPoll1) {
  MatchRecord match;
  match.gid = "g";
  match.answer = "crane";
  match.players[0].uid = "a";
  match.players[1].uid = "b";
  match.players[0].lastPollMs = lastPoll0;
  match.players[1].lastPollMs = lastPoll1;
  return match;
}

TEST(MatchRefereeTest, TimeAndSilenceEndAMatchFromTheMomentTheyHappened) {
  struct Case {
    const char* what;
    std::int64_t lastPoll0, lastPoll1, addedMs;
    bool botIsPlayer1;
    std::int64_t nowMs;
    bool ends;
    // -1 means no winner, both in a draw and in a match still running; ends tells the two apart.
    int winner;
    const char* reason;
    std::int64_t finishedMs;
  };
  // Player 1, last heard at 60,000, has been silent for 15,000 at 75,000. At 75,500 that is only
  // 500 ago, less than heardLagMs, so nothing is decided; at 101,000 the match ends, dated back to
  // 75,000.
  const Case cases[] = {
      {"both heard, time left", 170'000, 170'000, 0, false, 179'999, false, -1, "", 0},
      {"time up: a draw at the moment it ran out", 179'000, 179'000, 0, false, 190'000, true, -1, "out_of_time",
       180'000},
      {"outage time added: still running", 179'000, 179'000, 5000, false, 184'000, false, -1, "", 0},
      {"outage time added: up later", 179'000, 179'000, 5000, false, 185'000, true, -1, "out_of_time", 185'000},
      {"the silent player loses from the end of its silence", 100'000, 60'000, 0, false, 101'000, true, 0,
       "disconnected", 75'000},
      {"a silence is decided only once polls before its end are surely known", 100'000, 60'000, 0, false, 75'500, false,
       -1, "", 0},
      {"both silent at one moment: a draw", 60'000, 60'000, 0, false, 90'000, true, -1, "disconnected", 75'000},
      {"a bot is never silent", 100'000, 0, 0, true, 101'000, false, -1, "", 0},
  };
  const MatchReferee referee(kTimings);
  for (const Case& c : cases) {
    MatchRecord match = Match(c.lastPoll0, c.lastPoll1);
    match.addedMs = c.addedMs;
    match.players[1].bot = c.botIsPlayer1;
    // Must be asked before Settle, which finishes the record it is given.
    EXPECT_EQ(referee.WouldEnd(match, {c.lastPoll0, c.lastPoll1}, c.nowMs), c.ends) << c.what;
    EXPECT_EQ(referee.Settle(match, c.nowMs), c.ends) << c.what;
    EXPECT_EQ(match.status, c.ends ? MatchStatus::Finished : MatchStatus::Running) << c.what;
    EXPECT_EQ(match.winner, c.winner) << c.what;
    EXPECT_EQ(match.reason, c.reason) << c.what;
    EXPECT_EQ(match.finishedMs, c.finishedMs) << c.what;
    if (c.ends) {
      EXPECT_FALSE(referee.Settle(match, c.nowMs + 60'000)) << c.what << ": an ended match stays as it ended";
    }
  }
}

TEST(MatchRefereeTest, AGuessOrALeaveDecidesAtOnceAndAnEndedMatchTakesNeither) {
  const MatchReferee referee(kTimings);
  MatchRecord found = Match(1000, 1000);
  EXPECT_EQ(referee.AddGuess(found, 1, "crane", "22222", 2000), GuessOutcome::Taken);
  EXPECT_EQ(found.winner, 1);
  EXPECT_EQ(found.reason, "correct_answer");
  EXPECT_EQ(found.finishedMs, 2000);
  EXPECT_EQ(referee.AddGuess(found, 0, "crane", "22222", 2500), GuessOutcome::MatchOver);
  EXPECT_FALSE(referee.Leave(found, 0, 3000));
  EXPECT_EQ(found.winner, 1) << "a leave after the end changes nothing";

  MatchRecord spent = Match(1000, 1000);
  // Player 1 wins here without having guessed at all.
  for (int i = 0; i < kGuessesPerPlayer; ++i) referee.AddGuess(spent, 0, "apple", "00100", 2000 + i);
  EXPECT_EQ(spent.winner, 1) << "six guesses without the answer lose";
  EXPECT_EQ(spent.reason, "out_of_guess");

  MatchRecord left = Match(1000, 1000);
  EXPECT_TRUE(referee.Leave(left, 1, 4000));
  EXPECT_EQ(left.winner, 0);
  EXPECT_EQ(left.reason, "left");

  MatchRecord late = Match(179'000, 179'000);
  // Time ran out at 180,000, before the silence since 179,000 would have lasted long enough at
  // 194,000, hence the reason. Nothing calls Settle here, so RecordPoll itself has to end the
  // match.
  referee.RecordPoll(late, 0, 200'000);
  EXPECT_EQ(late.reason, "out_of_time") << "a poll after the time is up does not revive the match";
  EXPECT_EQ(referee.AddGuess(late, 0, "crane", "22222", 200'000), GuessOutcome::MatchOver);
}

}  // namespace
}  // namespace glimbo::service

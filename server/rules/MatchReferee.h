#pragma once
// The rules of an online match, applied to its record. A match ends
//   - when a player's guess is the answer: that player wins ("correct_answer");
//   - when a player has used six guesses without it: that player loses ("out_of_guess");
//   - when the match time, plus any time added for outages, is up: a draw ("out_of_time");
//   - when a player has not polled for the silence time: that player loses ("disconnected");
//     a bot never polls and is never silent;
//   - when a player leaves it: that player loses at once ("left", which the game is told as
//     "disconnected" with the match state's `left`).
// The reasons are the wire's (common/wire/MatchEndings.h). Endings by time and silence are
// settled from the moment they happened, whenever the record is next looked at, so it does
// not matter which instance or poll notices them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "server/store/Store.h"

namespace glimbo::service {

inline constexpr int kGuessesPerPlayer = 6;

struct MatchTimings {
  std::int64_t matchMs = 180'000;
  std::int64_t silenceMs = 15'000;
  // How late a poll heard by any instance may reach the store (HeardPolls): a silence is
  // decided only once every poll before its end must be known.
  std::int64_t heardLagMs = 0;
};

enum class GuessOutcome { Taken, MatchOver };

class MatchReferee {
 public:
  explicit MatchReferee(MatchTimings timings) : timings_(timings) {}

  const MatchTimings& Timings() const { return timings_; }

  // Ends the match when its time ran out or a player went silent before `nowMs`. Returns
  // whether the record changed.
  bool Settle(MatchRecord& match, std::int64_t nowMs) const;
  // Whether Settle would end the match at `nowMs` if its players were last heard at
  // `lastPollMs` (the record's own poll times are not looked at).
  bool WouldEnd(const MatchRecord& match, const std::array<std::int64_t, 2>& lastPollMs, std::int64_t nowMs) const;

  // A poll (or a submission) of a player: settles first, then notes that the player is there.
  void RecordPoll(MatchRecord& match, int player, std::int64_t nowMs) const;

  // Adds a dictionary word with its marks ("0"/"1"/"2" per letter) and ends the match when
  // the guess decides it. Call RecordPoll first; a match that is over takes no guess.
  GuessOutcome AddGuess(MatchRecord& match, int player, const std::string& word, const std::string& marks,
                        std::int64_t nowMs) const;

  // The player gives the match up: it ends as the opponent's win, unless it is over already.
  // Returns whether the record changed.
  bool Leave(MatchRecord& match, int player, std::int64_t nowMs) const;

 private:
  struct Ending {
    int winner = -1;
    const char* reason = "";
    std::int64_t atMs = 0;
  };
  std::optional<Ending> EndingBy(const MatchRecord& match, const std::array<std::int64_t, 2>& lastPollMs,
                                 std::int64_t nowMs) const;
  static void Finish(MatchRecord& match, int winner, const char* reason, std::int64_t atMs);

  MatchTimings timings_;
};

}  // namespace glimbo::service

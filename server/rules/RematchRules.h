#pragma once
// Playing a room match again. After a room match of two people, each may offer to play again
// from the result; once both have, they meet at once in a new match of the finished one's
// language, in the same order. The offer lasts kOfferMs from the first press: when the other
// has not pressed by then, it is over for both. A player who leaves the result, or is found in
// another running match, ends it too. An offer that is over takes no more presses, and the
// finished match makes one new match at most.
#include <cstdint>

#include "server/store/Store.h"

namespace glimbo::service {

class RematchRules {
 public:
  static constexpr std::int64_t kOfferMs = 30'000;

  // Applies a poll of `player` at `nowMs`: an offer, a leave, or only a look. Returns whether
  // the new match is to be made now: both have offered and it is not made yet.
  static bool Apply(RematchSeats& seats, int player, bool offer, bool leave, std::int64_t nowMs);
  // Where the offer stands for `player` (common/wire/RematchStates.h).
  static const char* StateFor(const RematchSeats& seats, int player, std::int64_t nowMs);

 private:
  static bool Over(const RematchSeats& seats, std::int64_t nowMs);
};

}  // namespace glimbo::service

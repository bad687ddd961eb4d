#pragma once
// When a bot guesses, measured against the match time so that a bot in a short match is as
// quick for its clock as one in a long match: a first guess after a pause such as a person
// takes to read the empty board, then guesses at an uneven pace, quicker once few words are
// left to weigh, and now and then a long think. A bot usually finishes in time; sometimes
// the clock runs out on it, as it does on people.
#include <cstdint>
#include <random>

namespace glimbo::service {

class BotPace {
 public:
  explicit BotPace(std::int64_t matchMs) : matchMs_(matchMs) {}

  std::int64_t FirstGuessDelayMs(std::mt19937_64& random) const;
  // The pause before the next guess once `guessesMade` guesses are on the board.
  std::int64_t NextGuessDelayMs(int guessesMade, std::mt19937_64& random) const;

 private:
  std::int64_t Share(double fraction) const;

  std::int64_t matchMs_;
};

}  // namespace glimbo::service

#pragma once
// A bot's side of a quick match. It takes the seat when nobody else is found, and on each
// of its turns thinks of a guess from the marks of its own earlier guesses, has it marked
// against the answer by the game's rule and played by the referee like anyone's guess, and
// says when its next turn is due. The answer is only ever read by that marking, never by
// the bot's thinking.
#include <map>
#include <optional>
#include <random>
#include <string>

#include "server/bot/BotBrain.h"
#include "server/bot/BotPace.h"
#include "server/bot/BotStrength.h"
#include "server/rules/MatchReferee.h"
#include "server/rules/WordBank.h"
#include "server/store/Store.h"

namespace glimbo::service {

class BotPlayer {
 public:
  BotPlayer(const WordBank& words, BotStrength strength, MatchReferee referee);

  // A bot of the language for a match that starts now; nothing when the language has none.
  std::optional<BotSeat> SeatFor(const std::string& language, std::int64_t nowMs, std::mt19937_64& random) const;

  // Plays the turn of player `bot`: settles the match first, then guesses. Returns when the
  // next turn is due, or nothing when the bot is done (the match is over, or no word it
  // knows fits the marks and it waits for the end).
  std::optional<std::int64_t> TakeTurn(MatchRecord& match, int bot, std::int64_t nowMs, std::mt19937_64& random) const;

 private:
  std::map<std::string, BotBrain, std::less<>> brains_;
  MatchReferee referee_;
  BotPace pace_;
};

}  // namespace glimbo::service

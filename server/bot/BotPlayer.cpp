/*
 * Seats a bot in a match and plays its turns. The constructor prepares one brain per playable
 * language, SeatFor picks an identity and the time of its first turn, and TakeTurn then returns
 * the time of the following turn until it returns nothing. The match record carries the state
 * between turns; the player itself keeps none.
 */
#include "server/bot/BotPlayer.h"

#include "common/ContentFiles.h"
#include "common/GuessMarks.h"
#include "server/bot/BotRoster.h"

namespace glimbo::service {

BotPlayer::BotPlayer(const WordBank& words, BotStrength strength, MatchReferee referee)
    : referee_(referee), pace_(referee.Timings().matchMs) {
  for (std::string_view name : kLanguageNames) {
    const std::string language(name);
    // A language skipped here has no brain, which SeatFor and TakeTurn both read as having no bot
    // to play.
    if (!words.CanHostMatches(language) || BotsOf(language).empty()) continue;
    // The everyday words are those the game itself hands out as answers and daily words.
    std::unordered_set<std::string> familiar(words.MatchWords(language).begin(), words.MatchWords(language).end());
    familiar.insert(words.DailyWords(language).begin(), words.DailyWords(language).end());
    brains_.emplace(language, BotBrain(words.AcceptedWords(language), familiar, HabitsOf(strength)));
  }
}

std::optional<BotSeat> BotPlayer::SeatFor(const std::string& language, std::int64_t nowMs,
                                          std::mt19937_64& random) const {
  const auto& bots = BotsOf(language);
  if (bots.empty() || brains_.find(language) == brains_.end()) return std::nullopt;
  const BotIdentity& bot = bots[std::uniform_int_distribution<std::size_t>(0, bots.size() - 1)(random)];
  return BotSeat{bot.uid, bot.nickname, nowMs + pace_.FirstGuessDelayMs(random)};
}

std::optional<std::int64_t> BotPlayer::TakeTurn(MatchRecord& match, int bot, std::int64_t nowMs,
                                                std::mt19937_64& random) const {
  // Settling comes first because it can end the match on time, and the status check below must see
  // that.
  referee_.Settle(match, nowMs);
  const auto brain = brains_.find(match.language);
  if (match.status != MatchStatus::Running || brain == brains_.end()) return std::nullopt;
  MatchPlayer& self = match.players.at(static_cast<std::size_t>(bot));
  std::vector<SeenGuess> seen;
  // Stops at the shorter list, so a guess is used only together with its marks.
  for (std::size_t i = 0; i < self.guesses.size() && i < self.marks.size(); ++i) {
    seen.push_back({self.guesses[i], self.marks[i]});
  }
  const auto guess = brain->second.NextGuess(seen, random);
  if (!guess) return std::nullopt;
  const auto marks = MarkGuess(*guess, match.answer);
  // Any outcome but Taken ends the bot's turns, as no next time is returned.
  if (!marks || referee_.AddGuess(match, bot, *guess, MarksToDigits(*marks), nowMs) != GuessOutcome::Taken) {
    return std::nullopt;
  }
  // The guess just played may have ended the match, and then no further turn is due.
  if (match.status != MatchStatus::Running) return std::nullopt;
  // The size is read through the reference into the match after the guess was played, not from the
  // earlier seen list.
  return nowMs + pace_.NextGuessDelayMs(static_cast<int>(self.guesses.size()), random);
}

}  // namespace glimbo::service

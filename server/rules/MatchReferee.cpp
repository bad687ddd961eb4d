#include "server/rules/MatchReferee.h"

#include <algorithm>
#include <limits>

#include "common/wire/MatchEndings.h"

namespace glimbo::service {

void MatchReferee::Finish(MatchRecord& match, int winner, const char* reason, std::int64_t atMs) {
  match.status = MatchStatus::Finished;
  match.winner = winner;
  match.reason = reason;
  match.finishedMs = atMs;
}

std::optional<MatchReferee::Ending> MatchReferee::EndingBy(const MatchRecord& match,
                                                           const std::array<std::int64_t, 2>& lastPollMs,
                                                           std::int64_t nowMs) const {
  if (match.status != MatchStatus::Running) return std::nullopt;
  const std::int64_t timeUp = match.createdMs + timings_.matchMs + match.addedMs;
  // A bot does not poll: it is there for as long as the service runs.
  auto silentFrom = [&](std::size_t player) {
    return match.players[player].bot ? std::numeric_limits<std::int64_t>::max()
                                     : lastPollMs[player] + timings_.silenceMs;
  };
  const std::int64_t silent0 = silentFrom(0);
  const std::int64_t silent1 = silentFrom(1);
  const std::int64_t firstEnding = std::min({timeUp, silent0, silent1});
  if (firstEnding > nowMs) return std::nullopt;
  if (timeUp != firstEnding && firstEnding > nowMs - timings_.heardLagMs) return std::nullopt;
  if (timeUp == firstEnding) return Ending{-1, wire::ending::kOutOfTime, timeUp};
  // Both went quiet at the same moment: nobody is left to win.
  if (silent0 == silent1) return Ending{-1, wire::ending::kDisconnected, silent0};
  // The player who went quiet first loses; the other wins.
  return Ending{silent0 < silent1 ? 1 : 0, wire::ending::kDisconnected, firstEnding};
}

bool MatchReferee::WouldEnd(const MatchRecord& match, const std::array<std::int64_t, 2>& lastPollMs,
                            std::int64_t nowMs) const {
  return EndingBy(match, lastPollMs, nowMs).has_value();
}

bool MatchReferee::Settle(MatchRecord& match, std::int64_t nowMs) const {
  const auto ending = EndingBy(match, {match.players[0].lastPollMs, match.players[1].lastPollMs}, nowMs);
  if (!ending) return false;
  Finish(match, ending->winner, ending->reason, ending->atMs);
  return true;
}

void MatchReferee::RecordPoll(MatchRecord& match, int player, std::int64_t nowMs) const {
  Settle(match, nowMs);
  MatchPlayer& poller = match.players.at(static_cast<std::size_t>(player));
  poller.seen = true;
  if (match.status == MatchStatus::Running) poller.lastPollMs = std::max(poller.lastPollMs, nowMs);
}

GuessOutcome MatchReferee::AddGuess(MatchRecord& match, int player, const std::string& word, const std::string& marks,
                                    std::int64_t nowMs) const {
  MatchPlayer& guesser = match.players.at(static_cast<std::size_t>(player));
  if (match.status != MatchStatus::Running || guesser.guesses.size() >= kGuessesPerPlayer) {
    return GuessOutcome::MatchOver;
  }
  guesser.guesses.push_back(word);
  guesser.marks.push_back(marks);
  if (marks.find_first_not_of('2') == std::string::npos) {
    Finish(match, player, wire::ending::kCorrectAnswer, nowMs);
  } else if (guesser.guesses.size() >= kGuessesPerPlayer) {
    Finish(match, 1 - player, wire::ending::kOutOfGuess, nowMs);
  }
  return GuessOutcome::Taken;
}

bool MatchReferee::Leave(MatchRecord& match, int player, std::int64_t nowMs) const {
  const bool settled = Settle(match, nowMs);
  if (match.status != MatchStatus::Running) return settled;
  Finish(match, 1 - player, wire::ending::kLeft, nowMs);
  return true;
}

}  // namespace glimbo::service

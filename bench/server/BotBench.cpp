// What a bot's turn costs in process on the game's real English words: its thinking (the
// candidate filter and the choice) with the marking and the referee, without the store, for
// each guess of a match. The store's match poll in the same run is the reference.
#include <benchmark/benchmark.h>

#include <random>

#include "server/bot/BotPlayer.h"

namespace glimbo::service {
namespace {

void BM_BotTurn(benchmark::State& state) {
  static const WordBank words(GLIMBO_CONTENT_DIR);
  const MatchTimings timings{180'000, 15'000};
  const BotPlayer bots(words, BotStrength::Normal, MatchReferee(timings));
  const auto& answers = words.MatchWords("English");
  std::mt19937_64 random(1);
  const auto guessesBefore = static_cast<std::size_t>(state.range(0));
  std::size_t next = 0;
  for (auto _ : state) {
    // A match whose bot has made `guessesBefore` guesses, set up outside the timing.
    state.PauseTiming();
    MatchRecord match;
    match.language = "English";
    match.answer = answers[next++ % answers.size()];
    match.players[1].bot = true;
    std::int64_t now = 1;
    while (match.players[1].guesses.size() < guessesBefore && match.status == MatchStatus::Running) {
      match.players[0].lastPollMs = now;
      now = bots.TakeTurn(match, 1, now, random).value_or(now);
    }
    match.players[0].lastPollMs = now;
    state.ResumeTiming();
    benchmark::DoNotOptimize(bots.TakeTurn(match, 1, now, random));
  }
}
BENCHMARK(BM_BotTurn)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
}  // namespace glimbo::service

// The store's hottest transactions on the SQLite backend, in process: what a match poll and
// an idle lobby poll cost before any HTTP is involved.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/SecureRandom.h"
#include "server/ops/Clock.h"
#include "server/rules/MatchReferee.h"
#include "server/store/OpenStore.h"

namespace glimbo::service {
namespace {

// Gives a benchmark its own store in a randomly named temporary folder, so no run meets the data
// of another. The folder's name is fixed in the initializer list, before the constructor body
// opens the store in it.
struct BenchStore {
  BenchStore() : folder(std::filesystem::temp_directory_path() / ("glimbo-store-bench-" + SecureRandom::HexToken(6))) {
    store = OpenStore({"", folder, 1}, metrics);
  }
  ~BenchStore() {
    // The store must go before its folder does, or the files would be deleted under a store still
    // open.
    store.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  Metrics metrics;
  std::unique_ptr<Store> store;
};

std::string NewUid() { return SecureRandom::HexToken(15); }  // 30 characters of 0-9a-f

void BM_MatchPoll(benchmark::State& state) {
  BenchStore bench;
  const std::string a = NewUid(), b = NewUid(), room = "bench1";
  LobbyPoll poll{a, "English", true, false, room, NowMs(), NowMs() - 5000, std::nullopt};
  bench.store->PollLobby(poll, {SecureRandom::HexToken(16), {{"English", "crane"}}, std::nullopt});
  poll.uid = b;
  const std::string gid =
      bench.store->PollLobby(poll, {SecureRandom::HexToken(16), {{"English", "crane"}}, std::nullopt}).gid;
  const MatchReferee referee(MatchTimings{3'600'000, 3'600'000});
  int player = 0;
  for (auto _ : state) {
    const auto match = bench.store->UpdateMatch(gid, [&](MatchRecord& record) {
      referee.RecordPoll(record, player, NowMs());
      return true;
    });
    benchmark::DoNotOptimize(match);
    player = 1 - player;
  }
}
BENCHMARK(BM_MatchPoll);

void BM_IdleLobbyPoll(benchmark::State& state) {
  BenchStore bench;
  std::vector<std::string> players;
  for (int i = 0; i < 1000; ++i) players.push_back(NewUid());
  // Walks the 1000 players in turn and wraps: iteration 1000 polls for players[0] again.
  std::size_t next = 0;
  for (auto _ : state) {
    const LobbyPoll poll{
        players[next++ % players.size()], "English", false, false, "", NowMs(), NowMs() - 5000, std::nullopt};
    benchmark::DoNotOptimize(bench.store->PollLobby(poll, {}));
  }
}
BENCHMARK(BM_IdleLobbyPoll);

}  // namespace
}  // namespace glimbo::service

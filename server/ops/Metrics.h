#pragma once
// Counters and latency histograms of the requests, and counters of the bot matches this
// instance started, ended and played, written in the Prometheus text format.
// The gauges that describe the whole service (matches running, players polling, the store)
// come from the store at scrape time, so every instance reports the same shared figures.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace glimbo::service {

struct ServiceGauges {
  bool storeUp = false;
  std::int64_t matchesRunning = 0;
  std::int64_t lobbyPlayersPolling = 0;
  std::int64_t matchPlayersPolling = 0;
  std::int64_t storeConnectionFailures = 0;
};

enum class BotMatchOutcome { BotWon, PlayerWon, Draw };

class Metrics {
 public:
  static constexpr std::array<double, 12> kLatencyBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                             0.05,   0.1,   0.25,   0.5,   1.0,  2.5};

  // `endpoint` must come from a fixed set of names so that strangers' paths cannot grow the
  // label space without bound.
  void RecordRequest(const std::string& endpoint, int status, double seconds);

  // Bot matches this instance started and ended, and the bot guesses it played.
  void RecordBotMatchStarted();
  void RecordBotMatchEnded(BotMatchOutcome outcome);
  void RecordBotGuess();

  std::string Render(const ServiceGauges& gauges) const;

 private:
  struct Histogram {
    std::array<std::uint64_t, kLatencyBuckets.size()> buckets{};
    std::uint64_t count = 0;
    double sum = 0;
  };

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, std::uint64_t> requests_;
  std::map<std::string, Histogram> latency_;
  std::uint64_t botMatchesStarted_ = 0;
  std::array<std::uint64_t, 3> botMatchesEnded_{};  // by BotMatchOutcome
  std::uint64_t botGuesses_ = 0;
};

}  // namespace glimbo::service

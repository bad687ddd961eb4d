#pragma once
// What an operator sees of one service instance at /metrics: requests by endpoint and status
// with their latency, matches started and finished, the bot matches and their guesses,
// analytics events, store errors and waits for a store connection, the client connections,
// and the process itself (CPU, memory, descriptors, start time, version). The gauges that
// describe the whole service (matches running, players polling) come from the store at
// scrape time, so every instance reports the same shared figures; while the store does not
// answer they keep the last figures it gave, beside glimbo_store_up 0. More families are
// added through Registry().
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/ops/MetricsRegistry.h"

namespace glimbo::service {

struct ServiceGauges {
  bool storeUp = false;
  std::int64_t matchesRunning = 0;
  std::int64_t lobbyPlayersPolling = 0;
  std::int64_t matchPlayersPolling = 0;
  std::int64_t storeConnectionFailures = 0;
};

enum class AnalyticsOutcome { Accepted, Duplicate, Refused };
enum class StoreErrorKind { Unavailable, Conflict, Failed };
enum class BotMatchOutcome { BotWon, PlayerWon, Draw };

class Metrics {
 public:
  // The latency buckets, in seconds, reach past the store's time limit: a request that waits
  // it out shows in a bucket of its own, not only in "+Inf".
  explicit Metrics(double storeTimeLimitSeconds = 5);
  static std::vector<double> LatencyBounds(double storeTimeLimitSeconds);

  // `endpoint` must come from a fixed set of names (see MetricFamily).
  void RecordRequest(const std::string& endpoint, int status, double seconds);
  // `language` is one of the game's four.
  void RecordMatchStarted(std::string_view language, bool room);
  void RecordMatchFinished(std::string_view reason);
  // Bot matches this instance started and ended, and the bot guesses it played.
  void RecordBotMatchStarted();
  void RecordBotMatchEnded(BotMatchOutcome outcome);
  void RecordBotGuess();
  // A match poll answered from memory, or one that read the store.
  void RecordMatchPoll(bool fromMemory);
  void RecordAnalyticsEvents(AnalyticsOutcome outcome, std::uint64_t count);
  // A store transaction that failed for good (after its retries).
  void RecordStoreError(StoreErrorKind kind);
  // A request that found every store connection in use and waited this long for one.
  void RecordPoolWait(double seconds);
  // Connections opened and closed, one refused because its address held its limit, and one
  // the service closed before its client did: "idle_near_limit" or "request_timeout".
  void RecordConnectionOpened() { ++openConnections_; }
  void RecordConnectionClosed() { --openConnections_; }
  void RecordConnectionRefused();
  void RecordConnectionCut(std::string_view reason);

  MetricsRegistry& Registry() { return registry_; }
  // Sets the gauges and writes every family; scrapes take turns, so each sees its own gauges.
  std::string Render(const ServiceGauges& gauges);

 private:
  std::mutex scrapeMutex_;
  MetricsRegistry registry_;
  Counter& requests_;
  Histogram& requestSeconds_;
  Counter& matchesStarted_;
  Counter& matchesFinished_;
  Counter& botMatchesStarted_;
  Counter& botMatchesEnded_;
  Counter& botGuesses_;
  Counter& matchPolls_;
  Counter& analyticsEvents_;
  Counter& storeErrors_;
  Histogram& poolWaitSeconds_;
  Gauge& storeUp_;
  Counter& storeConnectionFailures_;
  Gauge& matchesRunning_;
  Gauge& playersPolling_;
  Gauge& connectionsOpen_;
  Counter& connectionsRefused_;
  Counter& connectionsCut_;
  Counter& processCpu_;
  Gauge& processResident_;
  Gauge& processVirtual_;
  Gauge& processOpenDescriptors_;
  Gauge& processMaxDescriptors_;
  Gauge& processStart_;
  Gauge& buildInfo_;
  std::atomic<std::int64_t> openConnections_{0};
};

}  // namespace glimbo::service

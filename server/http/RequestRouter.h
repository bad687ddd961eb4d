#pragma once
// Sends each request to its endpoint and turns every failure into a clear answer: unknown
// paths 404, a wrong method 405, an oversize body 413, analytics beyond a client's rate 429,
// bad input 4xx with an error code, a
// store that cannot be reached 503. Handle runs on a worker thread, never on a connection thread.
#include <chrono>
#include <optional>
#include <string_view>

#include "server/analytics/AnalyticsEndpoints.h"
#include "server/game/GameEndpoints.h"
#include "server/http/RateLimiter.h"
#include "server/http/Reply.h"
#include "server/ops/Log.h"
#include "server/ops/Metrics.h"
#include "server/store/Store.h"

namespace glimbo::service {

struct HttpRequest {
  std::string_view method;
  std::string_view path;  // without the query
  std::string_view contentType;
  std::string_view body;
  std::string_view clientAddress;  // the peer, or the client a trusted proxy names
};

inline constexpr std::size_t kLargestGameBody = 64 * 1024;
// The largest body any endpoint takes; a larger one is refused before it is read.
inline constexpr std::size_t kLargestBody = 1024 * 1024;

class RequestRouter {
 public:
  // `analyticsRate` meters the analytics bodies of each client address, in bytes.
  RequestRouter(GameEndpoints& game, AnalyticsEndpoints& analytics, RateLimiter& analyticsRate, Store& store,
                Metrics& metrics, Log& log, std::int64_t lobbyTimeoutMs, std::int64_t silenceMs)
      : game_(game),
        analytics_(analytics),
        analyticsRate_(analyticsRate),
        store_(store),
        metrics_(metrics),
        log_(log),
        lobbyTimeoutMs_(lobbyTimeoutMs),
        silenceMs_(silenceMs) {}

  Reply Handle(const HttpRequest& request);
  // The answer to a request that needs no worker, or nothing: the health check, which load
  // balancers poll while every worker may be waiting for the store, and a game poll that
  // memory can answer (a hand-off to a worker would cost more than the answer). Runs on a
  // connection thread and never waits for the store. Input it cannot answer, bad input
  // included, is left to Handle. The request's client address may be empty here.
  std::optional<Reply> Immediate(const HttpRequest& request);

 private:
  Reply Route(const HttpRequest& request, std::string& endpointLabel);
  void Record(const std::string& endpoint, const Reply& reply, std::chrono::steady_clock::time_point started);
  Reply Health();
  Reply MetricsText();

  GameEndpoints& game_;
  AnalyticsEndpoints& analytics_;
  RateLimiter& analyticsRate_;
  Store& store_;
  Metrics& metrics_;
  Log& log_;
  std::int64_t lobbyTimeoutMs_;
  std::int64_t silenceMs_;
};

}  // namespace glimbo::service

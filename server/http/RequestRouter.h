#pragma once
// Sends each request to its endpoint and turns every failure into a clear answer: unknown
// paths 404, a wrong method 405, an oversize body 413, bad input 4xx with an error code, a
// store that cannot be reached 503. Runs on a worker thread, never on a connection thread.
#include <string_view>

#include "server/analytics/AnalyticsEndpoints.h"
#include "server/game/GameEndpoints.h"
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
};

inline constexpr std::size_t kLargestGameBody = 64 * 1024;

class RequestRouter {
 public:
  RequestRouter(GameEndpoints& game, AnalyticsEndpoints& analytics, Store& store, Metrics& metrics, Log& log,
                std::int64_t lobbyTimeoutMs, std::int64_t silenceMs)
      : game_(game),
        analytics_(analytics),
        store_(store),
        metrics_(metrics),
        log_(log),
        lobbyTimeoutMs_(lobbyTimeoutMs),
        silenceMs_(silenceMs) {}

  Reply Handle(const HttpRequest& request);

 private:
  Reply Route(const HttpRequest& request, std::string& endpointLabel);
  Reply Health();
  Reply MetricsText();

  GameEndpoints& game_;
  AnalyticsEndpoints& analytics_;
  Store& store_;
  Metrics& metrics_;
  Log& log_;
  std::int64_t lobbyTimeoutMs_;
  std::int64_t silenceMs_;
};

}  // namespace glimbo::service

/*
 * Answers a request in up to two steps. Immediate takes the health check and the game polls that
 * memory can answer, and returns nothing for the rest; Handle then calls Route and turns whatever
 * it throws into a reply. Route checks path, method and body size, and for analytics the rate,
 * before an endpoint sees the body. Both ways end in Record, which feeds the metrics and the log.
 */
#include "server/http/RequestRouter.h"

#include <algorithm>
#include <chrono>

#include "common/wire/ServicePaths.h"
#include "server/ops/Clock.h"
#include "server/store/SqlConnection.h"

namespace glimbo::service {
namespace {

// In bytes: a post of 10 bytes is charged 512, one of 2000 bytes is charged 2000.
constexpr std::size_t kLeastAnalyticsCost = 512;

// substr shortens the count to what is there, so a text shorter than the prefix compares unequal
// and does not throw.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void RequirePost(const HttpRequest& request) {
  if (request.method != "POST") throw RequestError(405, "method_not_allowed", "this endpoint takes POST");
}

void RequireBodyWithin(const HttpRequest& request, std::size_t limit) {
  // A body of exactly the limit passes.
  if (request.body.size() > limit) {
    throw RequestError(413, "body_too_large", "the body is larger than " + std::to_string(limit / 1024) + " KB");
  }
}

}  // namespace

Reply RequestRouter::Handle(const HttpRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  // Stays "unknown" until Route recognises the path, so invented paths share one metrics label and
  // do not add one each.
  std::string endpoint = "unknown";
  Reply reply;
  // RequestError must be caught before std::exception, its base, or a 404 would go out as a 500.
  try {
    reply = Route(request, endpoint);
  } catch (const RequestError& error) {
    reply = error.ToReply();
  } catch (const StoreUnavailable& error) {
    log_.Error("store_unavailable", {{"endpoint", endpoint}, {"error", error.what()}});
    reply = ErrorReply(503, "store_unavailable", "the store cannot be reached; try again shortly");
  } catch (const std::exception& error) {
    // The exception's text goes to the log only; the client gets a fixed description.
    log_.Error("request_failed", {{"endpoint", endpoint}, {"error", error.what()}});
    reply = ErrorReply(500, "internal_error", "the request could not be completed");
  }
  Record(endpoint, reply, started);
  return reply;
}

std::optional<Reply> RequestRouter::Immediate(const HttpRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  if (request.path == "/healthz") {
    Reply reply = Health();
    Record("healthz", reply, started);
    return reply;
  }
  const std::string_view gameBase = wire::kGameBasePath;
  // A request that fails one of these tests goes on to Handle, where Route finds its endpoint or
  // words the refusal.
  if (!StartsWith(request.path, gameBase) || request.method != "POST" || request.body.size() > kLargestGameBody) {
    return std::nullopt;
  }
  const std::string_view name = request.path.substr(gameBase.size());
  std::optional<Reply> reply;
  try {
    reply = game_.AnswerFromMemory(name, FormFields::Parse(request.contentType, request.body));
  } catch (const std::exception&) {
    return std::nullopt;  // Handle gives the error its answer and its log line
  }
  // Without a reply nothing is recorded here, since Handle will record the same request.
  if (reply) Record(std::string(name), *reply, started);
  return reply;
}

void RequestRouter::Record(const std::string& endpoint, const Reply& reply,
                           std::chrono::steady_clock::time_point started) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  metrics_.RecordRequest(endpoint, reply.status, seconds);
  const LogLevel level = reply.status >= 400 ? LogLevel::Info : LogLevel::Debug;
  // Asking first saves building the fields when the level is off.
  if (log_.Enabled(level)) {
    log_.Write(level, "request", {{"endpoint", endpoint}, {"status", reply.status}, {"ms", seconds * 1000}});
  }
}

Reply RequestRouter::Route(const HttpRequest& request, std::string& endpointLabel) {
  const std::string_view path = request.path;
  const std::string_view gameBase = wire::kGameBasePath;
  const std::string_view analyticsBase = wire::kAnalyticsBasePath;
  if (StartsWith(path, gameBase)) {
    const std::string_view name = path.substr(gameBase.size());
    if (!game_.Has(name)) throw RequestError(404, "not_found", "no such endpoint");
    // Set before the method and size checks, so a 405 or 413 counts under its endpoint.
    endpointLabel = std::string(name);
    RequirePost(request);
    RequireBodyWithin(request, kLargestGameBody);
    return game_.Handle(name, FormFields::Parse(request.contentType, request.body));
  }
  // The slash after the base keeps out a longer word that merely begins like it. It stays part of
  // the name, so labels read "analytics/...".
  if (StartsWith(path, analyticsBase) && StartsWith(path.substr(analyticsBase.size()), "/")) {
    const std::string_view name = path.substr(analyticsBase.size());
    if (!analytics_.Has(name)) throw RequestError(404, "not_found", "no such endpoint");
    endpointLabel = "analytics" + std::string(name);
    RequirePost(request);
    RequireBodyWithin(request, AnalyticsEndpoints::BodyLimit(name));
    // Even an empty post costs something, so a flood of small ones is metered too.
    const double cost = static_cast<double>(std::max<std::size_t>(request.body.size(), kLeastAnalyticsCost));
    // Comes after the other checks, so a request they refuse costs the address nothing.
    if (!analyticsRate_.Take(std::string(request.clientAddress), cost, NowMs())) {
      throw RequestError(429, "too_many_requests", "this address sends analytics faster than they are taken");
    }
    return analytics_.Handle(name, request.body);
  }
  if (path == "/metrics") {
    endpointLabel = "metrics";
    return MetricsText();
  }
  // /healthz ends here too if a caller skips Immediate, which alone answers it.
  throw RequestError(404, "not_found", "no such path");
}

// Runs on a connection thread by way of Immediate, so it must not make a query that waits for the
// store.
Reply RequestRouter::Health() {
  const StoreHealth health = store_.Health();
  nlohmann::ordered_json body;
  body["status"] = health.up ? "ok" : "degraded";
  body["store"] = store_.BackendName();
  body["store_up"] = health.up;
  body["store_connection_failures"] = health.connectionFailures;
  if (!health.up) body["store_error"] = health.error;
  return JsonReply(body, health.up ? 200 : 503);
}

Reply RequestRouter::MetricsText() {
  ServiceGauges gauges;
  const StoreHealth health = store_.Health();
  gauges.storeConnectionFailures = health.connectionFailures;
  if (health.up) {
    // The store can fail after the health check. The page is still sent then, with storeUp false,
    // so the request metrics stay readable during an outage.
    try {
      gauges.matchesRunning = store_.RunningMatchCount();
      // Both player counts take a point in time: at 100000 ms with a timeout of 30000 the lobby's
      // is 70000.
      gauges.lobbyPlayersPolling = store_.LobbyPlayerCount(NowMs() - lobbyTimeoutMs_);
      gauges.matchPlayersPolling = store_.MatchPlayerCount(NowMs() - silenceMs_);
      gauges.storeUp = true;
    } catch (const std::exception&) {
      gauges.storeUp = false;
    }
  }
  return Reply{200, "text/plain; version=0.0.4", metrics_.Render(gauges)};
}

}  // namespace glimbo::service

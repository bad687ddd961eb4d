#include "server/http/RequestRouter.h"

#include <chrono>

#include "common/wire/ServicePaths.h"
#include "server/ops/Clock.h"
#include "server/store/SqlConnection.h"

namespace glimbo::service {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void RequirePost(const HttpRequest& request) {
  if (request.method != "POST") throw RequestError(405, "method_not_allowed", "this endpoint takes POST");
}

void RequireBodyWithin(const HttpRequest& request, std::size_t limit) {
  if (request.body.size() > limit) {
    throw RequestError(413, "body_too_large", "the body is larger than " + std::to_string(limit / 1024) + " KB");
  }
}

}  // namespace

Reply RequestRouter::Handle(const HttpRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  std::string endpoint = "unknown";
  Reply reply;
  try {
    reply = Route(request, endpoint);
  } catch (const RequestError& error) {
    reply = error.ToReply();
  } catch (const StoreUnavailable& error) {
    log_.Error("store_unavailable", {{"endpoint", endpoint}, {"error", error.what()}});
    reply = ErrorReply(503, "store_unavailable", "the store cannot be reached; try again shortly");
  } catch (const std::exception& error) {
    log_.Error("request_failed", {{"endpoint", endpoint}, {"error", error.what()}});
    reply = ErrorReply(500, "internal_error", "the request could not be completed");
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  metrics_.RecordRequest(endpoint, reply.status, seconds);
  const LogLevel level = reply.status >= 400 ? LogLevel::Info : LogLevel::Debug;
  if (log_.Enabled(level)) {
    log_.Write(level, "request", {{"endpoint", endpoint}, {"status", reply.status}, {"ms", seconds * 1000}});
  }
  return reply;
}

Reply RequestRouter::Route(const HttpRequest& request, std::string& endpointLabel) {
  const std::string_view path = request.path;
  const std::string_view gameBase = wire::kGameBasePath;
  const std::string_view analyticsBase = wire::kAnalyticsBasePath;
  if (StartsWith(path, gameBase)) {
    const std::string_view name = path.substr(gameBase.size());
    if (!game_.Has(name)) throw RequestError(404, "not_found", "no such endpoint");
    endpointLabel = std::string(name);
    RequirePost(request);
    RequireBodyWithin(request, kLargestGameBody);
    return game_.Handle(name, FormFields::Parse(request.contentType, request.body));
  }
  if (StartsWith(path, analyticsBase) && StartsWith(path.substr(analyticsBase.size()), "/")) {
    const std::string_view name = path.substr(analyticsBase.size());
    if (!analytics_.Has(name)) throw RequestError(404, "not_found", "no such endpoint");
    endpointLabel = "analytics" + std::string(name);
    RequirePost(request);
    RequireBodyWithin(request, AnalyticsEndpoints::BodyLimit(name));
    return analytics_.Handle(name, request.body);
  }
  if (path == "/healthz") {
    endpointLabel = "healthz";
    return Health();
  }
  if (path == "/metrics") {
    endpointLabel = "metrics";
    return MetricsText();
  }
  throw RequestError(404, "not_found", "no such path");
}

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
    try {
      gauges.matchesRunning = store_.RunningMatchCount();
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

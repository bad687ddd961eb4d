/*
 * Answers a request in two stages. Immediate settles health checks, rate refusals and polls that
 * memory can answer, and returns nothing for the rest. Those go through Handle, directly or inside
 * the store's writer by HandleInNextCommit. Both stages look the path up with Find among the
 * mounted groups and report their answer to Record. Route and the groups signal refusals by
 * throwing, and Handle turns what they throw into replies.
 */
#include "server/http/RequestRouter.h"

#include <chrono>
#include <memory>

#include "server/ops/Clock.h"
#include "server/store/RequestArrival.h"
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
    // Declared inside the try so that it lasts as long as Route runs and is gone before an error
    // reply is built.
    std::optional<RequestArrival> arrival;
    if (request.arrived) arrival.emplace(*request.arrived);
    reply = Route(request, endpoint);
  } catch (const RequestError& error) {
    reply = error.ToReply();
  } catch (const StoreUnavailable& error) {
    // The error's own text goes to the log; the client gets a fixed sentence.
    log_.Error("store_unavailable", {{"endpoint", endpoint}, {"error", error.what()}});
    reply = ErrorReply(503, "store_unavailable", "the store cannot be reached; try again shortly");
  } catch (const StoreOutcomeUnknown& error) {
    log_.Error("store_outcome_unknown", {{"endpoint", endpoint}, {"error", error.what()}, {"answer", "withheld"}});
    reply.withheld = true;
    // Skips Record: Route threw before `reply` was assigned, so it still holds the default status
    // 200 and would be counted as a success.
    return reply;
  } catch (const std::exception& error) {
    // Must stay the last handler: a RequestError is a std::exception too, and caught here a 404
    // would become a 500.
    log_.Error("request_failed", {{"endpoint", endpoint}, {"error", error.what()}});
    reply = ErrorReply(500, "internal_error", "the request could not be completed");
  }
  Record(endpoint, reply, started);
  return reply;
}

bool RequestRouter::HandleInNextCommit(const HttpRequest& request, std::function<void(const Reply&)> respond,
                                       std::function<void()> onItsOwn) {
  // Shared by the two callbacks below: the first fills it in, the second reads it, perhaps after
  // this call has returned.
  auto reply = std::make_shared<Reply>();
  return store_.RunInNextCommit(
      [this, request, reply] { *reply = Handle(request); },
      [this, reply, respond = std::move(respond), onItsOwn = std::move(onItsOwn)](std::exception_ptr failure) {
        if (!failure) return respond(*reply);
        try {
          std::rethrow_exception(failure);
        } catch (const StoreWriterDeclined&) {
          // The request never ran: it runs as one of its own, whose reads need no writer.
          return onItsOwn();
        } catch (const std::exception& error) {
          // What the request wrote did not reach the disk: it is not acknowledged, whatever
          // it would have answered.
          log_.Error("store_unavailable", {{"endpoint", "commit"}, {"error", error.what()}});
        }
        respond(ErrorReply(503, "store_unavailable", "the store cannot be reached; try again shortly"));
      });
}

void RequestRouter::Mount(std::string basePath, std::string labelPrefix, EndpointGroup& group,
                          RateLimiter* requestRate) {
  // Find hands out pointers into this vector, and growing it while a request holds one would leave
  // that pointer dangling.
  mounted_.push_back(Mounted{std::move(basePath), std::move(labelPrefix), &group, requestRate});
}

std::optional<std::pair<const RequestRouter::Mounted*, std::string_view>> RequestRouter::Find(
    std::string_view path) const {
  // The first match in mounting order wins, so mount "/a/b/" before "/a/" if both are needed.
  for (const Mounted& mount : mounted_) {
    if (!StartsWith(path, mount.basePath)) continue;
    const std::string_view name = path.substr(mount.basePath.size());
    // With base "/a", the path "/a/b.php" gives the name "/b.php", while "/ab.php" leaves "b.php"
    // and is passed over. An empty base path must not be mounted, as back() needs a character.
    if (mount.basePath.back() == '/' || StartsWith(name, "/")) return std::pair{&mount, name};
  }
  return std::nullopt;
}

std::optional<Reply> RequestRouter::Immediate(const HttpRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  if (request.path == "/healthz") {
    Reply reply = Health();
    Record("healthz", reply, started);
    return reply;
  }
  // Liveness: the connection thread that reads this turns, whatever the store does.
  if (request.path == "/livez") {
    Reply reply = JsonReply(nlohmann::ordered_json{{"status", "ok"}}, 200);
    Record("livez", reply, started);
    return reply;
  }
  const auto found = Find(request.path);
  // A path of no group, /metrics included, goes to a worker, since the metrics text asks the store
  // for counts.
  if (!found) return std::nullopt;
  const auto [mount, name] = *found;
  // Charged before the method and size are looked at, so a request that Route will refuse costs a
  // token as well.
  if (mount->requestRate && !mount->requestRate->Take(std::string(request.clientAddress), 1, NowMs())) {
    Reply refusal = ErrorReply(429, "too_many_requests", "this address sends requests faster than any game does");
    Record(mount->group->Has(name) ? mount->labelPrefix + std::string(name) : "unknown", refusal, started);
    return refusal;
  }
  // Route repeats both tests and answers with 405 or 413.
  if (request.method != "POST" || request.body.size() > mount->group->BodyLimit(name)) return std::nullopt;
  std::optional<Reply> reply;
  try {
    reply = mount->group->AnswerFromMemory(name, request);
  } catch (const std::exception&) {
    return std::nullopt;  // Handle gives the error its answer and its log line
  }
  if (reply) Record(mount->labelPrefix + std::string(name), *reply, started);
  return reply;
}

void RequestRouter::Record(const std::string& endpoint, const Reply& reply,
                           std::chrono::steady_clock::time_point started) {
  // Counted from the start of Handle or Immediate, so a request's wait for a worker is not in it.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  metrics_.RecordRequest(endpoint, reply.status, seconds);
  const LogLevel level = reply.status >= 400 ? LogLevel::Info : LogLevel::Debug;
  if (log_.Enabled(level)) {
    log_.Write(level, "request", {{"endpoint", endpoint}, {"status", reply.status}, {"ms", seconds * 1000}});
  }
}

Reply RequestRouter::Route(const HttpRequest& request, std::string& endpointLabel) {
  const std::string_view path = request.path;
  if (const auto found = Find(path)) {
    const auto [mount, name] = *found;
    if (!mount->group->Has(name)) throw RequestError(404, "not_found", "no such endpoint");
    // Set after Has and before the checks below: a 405 or 413 is counted under its endpoint, while
    // made-up names share the label "unknown".
    endpointLabel = mount->labelPrefix + std::string(name);
    RequirePost(request);
    RequireBodyWithin(request, mount->group->BodyLimit(name));
    return mount->group->Handle(name, request);
  }
  if (path == "/metrics") {
    endpointLabel = "metrics";
    return MetricsText();
  }
  throw RequestError(404, "not_found", "no such path");
}

Reply RequestRouter::Health() {
  // Comes before the store is asked, so a stopping instance answers 503 even when its store is up.
  if (stopping_) return JsonReply(nlohmann::ordered_json{{"status", "stopping"}}, 503);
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
    // The store may fail between the health check and these counts. The scrape then reports it as
    // down and still gets its 200 with the other metrics.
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

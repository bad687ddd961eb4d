/*
 * Answers the analytics posts: Handle charges the client's rate, then sends the body to Session or
 * Events by path. Both have the body checked first, so a refused one never reaches the store.
 * Events also counts what was accepted, repeated or refused, while Trim works apart from requests
 * and deletes old rows.
 */
#include "server/analytics/AnalyticsEndpoints.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/SecureRandom.h"
#include "common/wire/EventsAnswer.h"
#include "common/wire/ServicePaths.h"
#include "server/analytics/AnalyticsEvents.h"
#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

constexpr std::size_t kLargestBatch = 1024 * 1024;
constexpr std::size_t kLargestSingleBody = 64 * 1024;
constexpr std::size_t kLeastCost = 512;

}  // namespace

bool AnalyticsEndpoints::Has(std::string_view path) const {
  return path == wire::kSessionPath || path == wire::kEventPath || path == wire::kEventsPath;
}

// Any path but the batch one gets the 64 KiB limit, an unknown path included.
std::size_t AnalyticsEndpoints::BodyLimit(std::string_view path) const {
  return path == wire::kEventsPath ? kLargestBatch : kLargestSingleBody;
}

Reply AnalyticsEndpoints::Handle(std::string_view path, const HttpRequest& request) {
  // Even an empty post costs something, so a flood of small ones is metered too.
  const double cost = static_cast<double>(std::max<std::size_t>(request.body.size(), kLeastCost));
  // Charged before the path is looked at, so a request that ends in 404 pays too. An empty body
  // costs 512, one of 2000 bytes costs 2000.
  if (!rate_.Take(std::string(request.clientAddress), cost, NowMs())) {
    throw RequestError(429, "too_many_requests", "this address sends analytics faster than they are taken");
  }
  const std::string_view body = request.body;
  if (path == wire::kSessionPath) return Session(body);
  if (path == wire::kEventPath) return Events(body, false);
  if (path == wire::kEventsPath) return Events(body, true);
  throw RequestError(404, "not_found", "no such endpoint");
}

Reply AnalyticsEndpoints::Session(std::string_view body) {
  // Called only for its exception: a body that is not JSON ends here, before an id is made or
  // stored.
  ReadAnalyticsSession(body);
  const std::string sessionId = SecureRandom::HexToken(16);
  store_.AddAnalyticsSession(sessionId, NowMs());
  return Reply{200, "text/plain; charset=utf-8", sessionId};
}

Reply AnalyticsEndpoints::Events(std::string_view body, bool batch) {
  std::vector<AnalyticsEventRow> rows;
  try {
    rows = ReadAnalyticsEvents(body, batch);
  } catch (const RequestError&) {
    // A body that is not events has none to count: it counts as one refused.
    metrics_.RecordAnalyticsEvents(AnalyticsOutcome::Refused, 1);
    throw;
  }
  // An empty batch skips the store and is answered with zero counts.
  const int stored = rows.empty() ? 0 : store_.AddAnalyticsEvents(rows, NowMs());
  metrics_.RecordAnalyticsEvents(AnalyticsOutcome::Accepted, static_cast<std::uint64_t>(stored));
  // The store reports how many rows were new, so 10 received with 7 stored gives 3 duplicates. The
  // subtraction is unsigned and relies on stored never exceeding the rows.
  metrics_.RecordAnalyticsEvents(AnalyticsOutcome::Duplicate, rows.size() - static_cast<std::size_t>(stored));
  log_.Debug("analytics_events", {{"received", rows.size()}, {"stored", stored}});
  return JsonReply(wire::EventsAnswer{true, static_cast<std::int64_t>(rows.size()), stored});
}

void AnalyticsEndpoints::Trim() {
  const std::int64_t removed = store_.TrimAnalytics(NowMs() - retention_.retentionMs, retention_.largestBytes);
  if (removed > 0) log_.Info("analytics_trimmed", {{"rows", removed}});
}

}  // namespace glimbo::service

#include "server/analytics/AnalyticsEndpoints.h"

#include <nlohmann/json.hpp>

#include "server/analytics/AnalyticsEvents.h"
#include "server/ops/Clock.h"
#include "server/ops/Random.h"

namespace glimbo::service {
namespace {

constexpr std::size_t kLargestBatch = 1024 * 1024;
constexpr std::size_t kLargestSingleBody = 64 * 1024;

}  // namespace

bool AnalyticsEndpoints::Has(std::string_view name) const {
  return name == "session.php" || name == "event.php" || name == "events.php";
}

std::size_t AnalyticsEndpoints::BodyLimit(std::string_view name) {
  return name == "events.php" ? kLargestBatch : kLargestSingleBody;
}

Reply AnalyticsEndpoints::Handle(std::string_view name, std::string_view body) {
  if (name == "session.php") return Session(body);
  if (name == "event.php") return Events(body, false);
  if (name == "events.php") return Events(body, true);
  throw RequestError(404, "not_found", "no such endpoint");
}

Reply AnalyticsEndpoints::Session(std::string_view body) {
  ReadAnalyticsSession(body);
  const std::string sessionId = RandomHex(16);
  store_.AddAnalyticsSession(sessionId, NowMs());
  return Reply{200, "text/plain; charset=utf-8", sessionId};
}

Reply AnalyticsEndpoints::Events(std::string_view body, bool batch) {
  const std::vector<AnalyticsEventRow> rows = ReadAnalyticsEvents(body, batch);
  const int stored = rows.empty() ? 0 : store_.AddAnalyticsEvents(rows, NowMs());
  log_.Debug("analytics_events", {{"received", rows.size()}, {"stored", stored}});
  nlohmann::ordered_json answer;
  answer["succeed"] = true;
  answer["received"] = rows.size();
  answer["stored"] = stored;
  return JsonReply(answer);
}

void AnalyticsEndpoints::Trim() {
  const std::int64_t removed = store_.TrimAnalytics(NowMs() - retention_.retentionMs, retention_.largestBytes);
  if (removed > 0) log_.Info("analytics_trimmed", {{"rows", removed}});
}

}  // namespace glimbo::service

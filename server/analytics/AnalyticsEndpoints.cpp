#include "server/analytics/AnalyticsEndpoints.h"

#include <nlohmann/json.hpp>

#include "common/SecureRandom.h"
#include "common/wire/EventsAnswer.h"
#include "common/wire/ServicePaths.h"
#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

constexpr std::size_t kLargestBatch = 1024 * 1024;
constexpr std::size_t kLargestSingleBody = 64 * 1024;
// Longer ids or names are kept only in the raw JSON, not as columns to search by.
constexpr std::size_t kLongestColumnText = 256;

nlohmann::ordered_json ParseJson(std::string_view body) {
  auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
  if (parsed.is_discarded()) throw RequestError(400, "not_json", "the body is not JSON");
  return parsed;
}

std::optional<std::string> ColumnText(const nlohmann::ordered_json& event, const char* key) {
  const auto found = event.find(key);
  if (found == event.end() || !found->is_string()) return std::nullopt;
  std::string text = found->get<std::string>();
  if (text.empty() || text.size() > kLongestColumnText) return std::nullopt;
  return text;
}

AnalyticsEventRow RowOf(const nlohmann::ordered_json& event) {
  if (!event.is_object()) throw RequestError(400, "not_an_event", "an event must be a JSON object");
  AnalyticsEventRow row;
  row.eventId = ColumnText(event, "event_id");
  row.sessionId = ColumnText(event, "session_id");
  row.offlineSessionId = ColumnText(event, "offline_session_id");
  row.eventName = ColumnText(event, "event").value_or("");
  if (const auto ts = event.find("device_ts"); ts != event.end() && ts->is_number_integer()) {
    row.deviceTs = ts->get<std::int64_t>();
  }
  row.rawJson = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return row;
}

}  // namespace

bool AnalyticsEndpoints::Has(std::string_view path) const {
  return path == wire::kSessionPath || path == wire::kEventPath || path == wire::kEventsPath;
}

std::size_t AnalyticsEndpoints::BodyLimit(std::string_view path) {
  return path == wire::kEventsPath ? kLargestBatch : kLargestSingleBody;
}

Reply AnalyticsEndpoints::Handle(std::string_view path, std::string_view body) {
  if (path == wire::kSessionPath) return Session(body);
  if (path == wire::kEventPath) return Events(body, false);
  if (path == wire::kEventsPath) return Events(body, true);
  throw RequestError(404, "not_found", "no such endpoint");
}

Reply AnalyticsEndpoints::Session(std::string_view body) {
  ParseJson(body);
  const std::string sessionId = SecureRandom::HexToken(16);
  store_.AddAnalyticsSession(sessionId, NowMs());
  return Reply{200, "text/plain; charset=utf-8", sessionId};
}

Reply AnalyticsEndpoints::Events(std::string_view body, bool batch) {
  std::vector<AnalyticsEventRow> rows;
  std::size_t offered = 1;  // a body that cannot be read as events counts as one
  try {
    const nlohmann::ordered_json parsed = ParseJson(body);
    if (batch) {
      if (!parsed.is_array()) throw RequestError(400, "not_an_array", "a batch must be a JSON array of events");
      offered = parsed.size();
      rows.reserve(parsed.size());
      for (const auto& event : parsed) rows.push_back(RowOf(event));
    } else {
      rows.push_back(RowOf(parsed));
    }
  } catch (const RequestError&) {
    metrics_.RecordAnalyticsEvents(AnalyticsOutcome::Refused, offered);
    throw;
  }
  const int stored = rows.empty() ? 0 : store_.AddAnalyticsEvents(rows, NowMs());
  metrics_.RecordAnalyticsEvents(AnalyticsOutcome::Accepted, static_cast<std::uint64_t>(stored));
  metrics_.RecordAnalyticsEvents(AnalyticsOutcome::Duplicate, rows.size() - static_cast<std::size_t>(stored));
  log_.Debug("analytics_events", {{"received", rows.size()}, {"stored", stored}});
  return JsonReply(wire::EventsAnswer{true, static_cast<std::int64_t>(rows.size()), stored});
}

}  // namespace glimbo::service

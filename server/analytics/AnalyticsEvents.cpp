/*
 * Turns a posted body into rows for the store. ParseJson checks the nesting and parses, RowOf
 * makes one row per event object, and ColumnText picks the texts short enough for a column.
 * Problems leave as RequestError, so a caller gets either all the rows or none.
 */
#include "server/analytics/AnalyticsEvents.h"

#include <nlohmann/json.hpp>

#include "common/wire/AnalyticsEventKeys.h"
#include "server/http/JsonNesting.h"
#include "server/http/Reply.h"

namespace glimbo::service {
namespace {

// Longer ids or names are kept only in the raw JSON, not as columns to search by.
constexpr std::size_t kLongestColumnText = 256;
// The game's events are flat objects of named values; a batch adds one level.
constexpr int kDeepestBody = 16;

nlohmann::ordered_json ParseJson(std::string_view body) {
  // Checked on the raw text, before any JSON tree is built from it.
  if (!JsonNestingWithin(body, kDeepestBody)) {
    throw RequestError(400, "too_deep", "the JSON nests deeper than " + std::to_string(kDeepestBody) + " levels");
  }
  // With exceptions off, bad input comes back as a discarded value, which becomes the 400 below.
  // The ordered type keeps the keys in the order they were sent.
  auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
  if (parsed.is_discarded()) throw RequestError(400, "not_json", "the body is not JSON");
  return parsed;
}

// Nothing for a key that is missing, not a string, empty or longer than 256 bytes; the size counts
// UTF-8 bytes, not characters.
std::optional<std::string> ColumnText(const nlohmann::ordered_json& event, const char* key) {
  const auto found = event.find(key);
  if (found == event.end() || !found->is_string()) return std::nullopt;
  std::string text = found->get<std::string>();
  if (text.empty() || text.size() > kLongestColumnText) return std::nullopt;
  return text;
}

AnalyticsEventRow RowOf(const nlohmann::ordered_json& event) {
  namespace event_key = wire::event_key;
  if (!event.is_object()) throw RequestError(400, "not_an_event", "an event must be a JSON object");
  AnalyticsEventRow row;
  row.eventId = ColumnText(event, event_key::kEventId);
  row.sessionId = ColumnText(event, event_key::kSessionId);
  row.offlineSessionId = ColumnText(event, event_key::kOfflineSessionId);
  row.eventName = ColumnText(event, event_key::kEvent).value_or("");
  // Only a JSON integer is taken: 1.5 or "12" leaves deviceTs as the row starts out.
  if (const auto ts = event.find(event_key::kDeviceTs); ts != event.end() && ts->is_number_integer()) {
    row.deviceTs = ts->get<std::int64_t>();
  }
  // Compact, with UTF-8 left unescaped; the replace handler writes U+FFFD for invalid bytes where
  // dump would otherwise throw.
  row.rawJson = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return row;
}

}  // namespace

std::vector<AnalyticsEventRow> ReadAnalyticsEvents(std::string_view body, bool batch) {
  const nlohmann::ordered_json parsed = ParseJson(body);
  std::vector<AnalyticsEventRow> rows;
  if (!batch) {
    rows.push_back(RowOf(parsed));
    return rows;
  }
  if (!parsed.is_array()) throw RequestError(400, "not_an_array", "a batch must be a JSON array of events");
  // Checked before any row is built: 5000 events pass, 5001 do not.
  if (parsed.size() > kMostEventsPerBatch) {
    throw RequestError(413, "too_many_events",
                       "a batch holds at most " + std::to_string(kMostEventsPerBatch) + " events");
  }
  rows.reserve(parsed.size());
  // One element that is not an object throws and so refuses the whole batch.
  for (const auto& event : parsed) rows.push_back(RowOf(event));
  return rows;
}

void ReadAnalyticsSession(std::string_view body) { ParseJson(body); }

}  // namespace glimbo::service

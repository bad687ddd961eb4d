/*
 * Writes analytics sessions and events, and trims them by age and then by total size. A batch of
 * events is stored in one transaction, as is a whole trim. Both return counts of rows: those newly
 * stored, or those removed.
 */
#include "server/store/SqlAnalytics.h"

namespace glimbo::service {

void SqlAnalytics::AddAnalyticsSession(const std::string& sessionId, std::int64_t nowMs) {
  sql_.Run("INSERT INTO analytics_sessions (session_id, created_ms) VALUES ($1, $2)", {sessionId, nowMs});
}

int SqlAnalytics::AddAnalyticsEvents(const std::vector<AnalyticsEventRow>& events, std::int64_t nowMs) {
  auto optionalText = [](const std::optional<std::string>& text) -> SqlValue {
    return text ? SqlValue(*text) : SqlValue(nullptr);
  };
  return sql_.InTransaction([&](SqlConnection& db) {
    // Declared inside the body, so a body that is run again counts from zero.
    int stored = 0;
    for (const AnalyticsEventRow& event : events) {
      const auto inserted = db.Exec(
          "INSERT INTO analytics_events (event_id, session_id, offline_session_id, event_name, device_ts, raw_json, "
          "received_ms) VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (event_id) DO NOTHING RETURNING row_id",
          {optionalText(event.eventId), optionalText(event.sessionId), optionalText(event.offlineSessionId),
           event.eventName, event.deviceTs ? SqlValue(*event.deviceTs) : SqlValue(nullptr), event.rawJson, nowMs});
      // RETURNING gives one row for an insert and none for an event_id already stored, so
      // duplicates are not counted.
      stored += static_cast<int>(inserted.size());
    }
    return stored;
  });
}

std::int64_t SqlAnalytics::TrimAnalytics(std::int64_t receivedBeforeMs, std::int64_t largestBytes) {
  return sql_.InTransaction([&](SqlConnection& db) {
    // Counted first: a trim may delete more rows than are worth bringing back one by one.
    auto deleteCounted = [&](const std::string& table, const std::string& condition, const SqlParams& params) {
      // The table and condition become part of the SQL text, so they must be fixed strings; values
      // go in params.
      const std::int64_t rows = db.Exec("SELECT COUNT(*) FROM " + table + " WHERE " + condition, params).front().Int(0);
      if (rows > 0) db.Exec("DELETE FROM " + table + " WHERE " + condition, params);
      return rows;
    };
    std::int64_t removed = deleteCounted("analytics_sessions", "created_ms < $1", {receivedBeforeMs});
    // Runs before the size cut, so that expired events no longer use up the size limit.
    removed += deleteCounted("analytics_events", "received_ms < $1", {receivedBeforeMs});
    // The newest event that no longer fits once every newer one is counted, if any.
    const auto cut = db.Exec(
        "SELECT row_id FROM (SELECT row_id, SUM(LENGTH(raw_json)) OVER (ORDER BY row_id DESC) AS kept "
        "FROM analytics_events) AS newest WHERE kept > $1 ORDER BY row_id DESC LIMIT 1",
        {largestBytes});
    // Newest first, lengths 40, 50 and 30 add up to 40, 90 and 120: with a limit of 100 the third
    // event goes, and all older ones with it. If the newest event alone is over the limit, every
    // event goes.
    if (!cut.empty()) removed += deleteCounted("analytics_events", "row_id <= $1", {cut.front().Int(0)});
    return removed;
  });
}

}  // namespace glimbo::service

// The analytics service: random session ids as the whole answer body, events kept with
// their raw JSON, and a re-sent event stored only once.
#include <set>

#include "tests/server/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

TEST_P(ServiceTest, SessionIdsAreRandomAndTheWholeBody) {
  auto& service = StartService();
  std::set<std::string> ids;
  for (int i = 0; i < 3; ++i) {
    const HttpAnswer answer = PostRaw(service.AnalyticsUrl() + "session.php", R"({"param1":"x","param2":1})");
    EXPECT_EQ(answer.status, 200);
    // The body is the bare id, 32 lowercase hex digits with no JSON or line break around it; a
    // trailing newline would already fail the size check.
    EXPECT_EQ(answer.body.size(), 32u) << answer.body;
    EXPECT_EQ(answer.body.find_first_not_of("0123456789abcdef"), std::string::npos) << answer.body;
    ids.insert(answer.body);
  }
  EXPECT_EQ(ids.size(), 3u);
  // Each request also leaves a row of its own, so the ids are recorded and not just handed out.
  EXPECT_EQ(CountRows("analytics_sessions"), 3);
}

TEST_P(ServiceTest, AResentEventIsStoredOnce) {
  auto& service = StartService();
  const std::string first =
      R"({"event":"level_start","device_ts":1700000000,"session_id":null,"offline_session_id":"abcdefghijklmnop",)"
      R"("event_id":"Ab3dEf9h1700000000abcdefghijklmnop","level":3,"points":15.5})";
  const std::string second =
      R"({"event":"level_end","device_ts":1700000060,"session_id":"s1","offline_session_id":"abcdefghijklmnop",)"
      R"("event_id":"Zz3dEf9h1700000060abcdefghijklmnop","won":true})";
  // The first event arrives alone through the single-event address, so the batch below meets an
  // event_id that is already stored, although it came in by another way.
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "event.php", first).status, 200);
  // The game's queue re-sends what it could not confirm: both again, then the second alone.
  const HttpAnswer batch = PostRaw(service.AnalyticsUrl() + "events.php", "[" + first + "," + second + "]");
  EXPECT_EQ(batch.status, 200);
  // Both events are counted as received, but only the second is new. A duplicate is still a
  // success, so the sender can drop it from its queue.
  EXPECT_EQ(batch.body, R"({"succeed":true,"received":2,"stored":1})");
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", "[" + second + "]").status, 200);
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", "[]").status, 200) << "an empty queue is fine";

  // Sorting by device_ts makes the row order certain: 1700000000 is the first event, 1700000060
  // the second.
  const auto rows = OpenStoreDatabase()->Exec(
      "SELECT event_name, session_id, offline_session_id, device_ts, raw_json FROM analytics_events ORDER BY device_ts");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Text(0), "level_start");
  // A JSON null session id becomes an SQL NULL, not an empty text or the word null.
  EXPECT_TRUE(rows[0].IsNull(1));
  EXPECT_EQ(rows[0].Text(2), "abcdefghijklmnop");
  EXPECT_EQ(rows[0].Int(3), 1700000000);
  // The comparison is byte for byte, so storing a parsed and rewritten copy with sorted keys would
  // fail here.
  EXPECT_EQ(rows[0].Text(4), first) << "kept as sent, keys in their order";
  EXPECT_EQ(rows[1].Text(0), "level_end");
  EXPECT_EQ(rows[1].Text(1), "s1");
}

// The two events are identical and carry no event_id, so there is nothing to recognise a repeat
// by: both must stay, or real events that happen to look alike would be lost.
TEST_P(ServiceTest, EventsWithoutAnIdAreAllKept) {
  auto& service = StartService();
  const std::string event = R"({"event":"Test","level":1})";
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", "[" + event + "," + event + "]").status, 200);
  EXPECT_EQ(CountRows("analytics_events"), 2);
}

}  // namespace
}  // namespace glimbo::service::testing

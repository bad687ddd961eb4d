// The analytics service: random session ids as the whole answer body, events kept with
// their raw JSON, and a re-sent event stored only once.
#include <functional>
#include <set>

#include "server/analytics/AnalyticsEvents.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// The set folds equal ids together, so three entries after three posts mean that no id came twice.
TEST_P(ServiceTest, SessionIdsAreRandomAndTheWholeBody) {
  auto& service = StartService();
  std::set<std::string> ids;
  for (int i = 0; i < 3; ++i) {
    const HttpAnswer answer = PostRaw(service.AnalyticsUrl() + "session.php", R"({"param1":"x","param2":1})");
    EXPECT_EQ(answer.status, 200);
    // A 32-character body leaves no room for quotes, a JSON wrapper or even a line end, which
    // would make it 33.
    EXPECT_EQ(answer.body.size(), 32u) << answer.body;
    EXPECT_EQ(answer.body.find_first_not_of("0123456789abcdef"), std::string::npos) << answer.body;
    ids.insert(answer.body);
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(CountRows("analytics_sessions"), 3);
}

// Both events arrive twice, by different routes: the first alone and then in a batch, the second
// in that batch and then alone. Two rows at the end show that the event_id is matched across
// requests and across both endpoints.
TEST_P(ServiceTest, AResentEventIsStoredOnce) {
  auto& service = StartService();
  const std::string first =
      R"({"event":"level_start","device_ts":1700000000,"session_id":null,"offline_session_id":"abcdefghijklmnop",)"
      R"("event_id":"Ab3dEf9h1700000000abcdefghijklmnop","level":3,"points":15.5})";
  const std::string second =
      R"({"event":"level_end","device_ts":1700000060,"session_id":"s1","offline_session_id":"abcdefghijklmnop",)"
      R"("event_id":"Zz3dEf9h1700000060abcdefghijklmnop","won":true})";
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "event.php", first).status, 200);
  // The game's queue re-sends what it could not confirm: both again, then the second alone.
  const HttpAnswer batch = PostRaw(service.AnalyticsUrl() + "events.php", "[" + first + "," + second + "]");
  EXPECT_EQ(batch.status, 200);
  // "received" counts the events in the batch and "stored" only the new ones: the first was
  // already kept by event.php, so 2 and 1.
  EXPECT_EQ(batch.body, R"({"succeed":true,"received":2,"stored":1})");
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", "[" + second + "]").status, 200);
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", "[]").status, 200) << "an empty queue is fine";

  const auto rows = OpenStoreDatabase()->Exec(
      "SELECT event_name, session_id, offline_session_id, device_ts, raw_json FROM analytics_events ORDER BY "
      "device_ts");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Text(0), "level_start");
  // A JSON null must reach the column as SQL NULL, not as the text "null".
  EXPECT_TRUE(rows[0].IsNull(1));
  EXPECT_EQ(rows[0].Text(2), "abcdefghijklmnop");
  EXPECT_EQ(rows[0].Int(3), 1700000000);
  // Parsing the event and writing it out again with sorted keys would put "device_ts" before
  // "event" and fail here.
  EXPECT_EQ(rows[0].Text(4), first) << "kept as sent, keys in their order";
  EXPECT_EQ(rows[1].Text(0), "level_end");
  EXPECT_EQ(rows[1].Text(1), "s1");
}

// Resends are recognised by event_id alone, so two identical events without one count as two, even
// within one batch.
TEST_P(ServiceTest, EventsWithoutAnIdAreAllKept) {
  auto& service = StartService();
  const std::string event = R"({"event":"Test","level":1})";
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", "[" + event + "," + event + "]").status, 200);
  EXPECT_EQ(CountRows("analytics_events"), 2);
}

}  // namespace
}  // namespace glimbo::service::testing

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

// A batch of `count` distinct events of about `bytes` bytes each.
std::string Batch(const std::string& prefix, int count, std::size_t bytes = 100) {
  // Ids are the prefix and the index, so Batch("a", 2) holds a0 and a1. The same prefix gives the
  // same ids again, which the store takes for a resend; a new prefix gives new events.
  std::string batch = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) batch += ",";
    batch += R"({"event":"filler","event_id":")" + prefix + std::to_string(i) + R"(","pad":")" +
             std::string(bytes, 'p') + "\"}";
  }
  return batch + "]";
}

TEST_P(ServiceTest, EachAddressPostsAnalyticsAtItsRateAndBatchesAreBounded) {
  // Two batches of about 200 KB fit the 512 KB burst, and a third would need about 600. At 1 KB a
  // second the refill between the posts is too small to matter.
  auto& service =
      StartService({"--analytics-rate-kb", "1", "--analytics-burst-kb", "512", "--trusted-proxies", "127.0.0.1"});
  const std::string events = service.AnalyticsUrl() + "events.php";
  const std::string batch = Batch("a", 50, 4000);  // about 200 KB
  auto post = [&](const std::string& body, const std::string& client) {
    return PostRaw(events, body, {"X-Forwarded-For: 203.0.113.9, " + client}).status;
  };
  EXPECT_EQ(post(batch, "198.51.100.1"), 200);
  EXPECT_EQ(post(batch, "198.51.100.1"), 200);
  EXPECT_EQ(post(batch, "198.51.100.1"), 429) << "past the burst of 512 KB";
  EXPECT_EQ(post(batch, "198.51.100.2"), 200) << "another address has its own allowance";
  // Empty pads keep the body small, so that the number of events is what goes over the limit. The
  // new prefix would show in the row count below if any were stored.
  EXPECT_EQ(post(Batch("b", static_cast<int>(kMostEventsPerBatch) + 1, 0), "198.51.100.3"), 413)
      << "a batch of too many events";
  EXPECT_EQ(CountRows("analytics_events"), 50) << "the same 50 events, kept once";
  EXPECT_NE(Get(service.BaseUrl() + "/metrics").body.find("endpoint=\"analytics/events.php\",status=\"429\"} 1"),
            std::string::npos);
}

TEST_P(ServiceTest, AnalyticsAreKeptWithinTheirAgeAndSize) {
  // The trim runs in the service's own time.
  auto waitFor = [](const std::function<bool()>& done) { return Eventually(done, 10s, 100ms); };
  {
    // 0.00002 days are 1.7 seconds.
    auto& service = StartService({"--analytics-retention-days", "0.00002", "--analytics-trim-seconds", "0.2"});
    // Without this assert a refused post would leave the tables empty, and the wait below would
    // pass at once.
    ASSERT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", Batch("old", 20)).status, 200);
    ASSERT_EQ(PostRaw(service.AnalyticsUrl() + "session.php", "{}").status, 200);
    EXPECT_TRUE(waitFor([&] { return CountRows("analytics_events") + CountRows("analytics_sessions") == 0; }));
    // The first instance must be gone before the next starts, as a SQLite store admits one at a
    // time.
    service.Stop();
  }
  // 0.01 MB hold about fifty of these events; the newest stay.
  auto& service = StartService({"--analytics-max-mb", "0.01", "--analytics-trim-seconds", "0.2"});
  // Each event is a little under 250 bytes, so 120 of them make about 29 KB, nearly three times
  // the limit.
  for (const char* prefix : {"first", "second", "third"}) {
    ASSERT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", Batch(prefix, 40, 200)).status, 200);
  }
  auto keptBytes = [&] {
    // SUM over no rows is NULL; COALESCE turns that into 0.
    return OpenStoreDatabase()->Exec("SELECT COALESCE(SUM(LENGTH(raw_json)), 0) FROM analytics_events").front().Int(0);
  };
  // In whole numbers this is 10485 bytes, the 0.01 MB set above.
  EXPECT_TRUE(waitFor([&] { return keptBytes() <= 10 * 1024 * 1024 / 1000; })) << keptBytes();
  EXPECT_GT(keptBytes(), 8 * 1024) << "no more is deleted than needed";
  // The highest row_id is the last event inserted, index 39 of the third batch, which a trim from
  // the oldest end must spare.
  const auto newest = OpenStoreDatabase()->Exec("SELECT event_id FROM analytics_events ORDER BY row_id DESC LIMIT 1");
  ASSERT_EQ(newest.size(), 1u);
  EXPECT_EQ(newest.front().Text(0), "third39");
}

}  // namespace
}  // namespace glimbo::service::testing

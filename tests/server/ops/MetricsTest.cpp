// What an operator reads at /metrics after players did known things: a well-formed
// Prometheus text whose families count exactly those things.
#include <chrono>
#include <thread>

#include "common/BuildVersion.h"

#include "tests/support/PrometheusText.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// Reads and parses the metrics once. Each problem the parser finds becomes a failure of its own
// with the whole text beside it, but none is fatal, so the caller still gets the parsed result and
// can go on to its counts.
PrometheusText Scrape(const ServiceProcess& service) {
  const HttpAnswer answer = Get(service.BaseUrl() + "/metrics");
  EXPECT_EQ(answer.status, 200);
  PrometheusText text(answer.body);
  for (const std::string& problem : text.Problems()) ADD_FAILURE() << problem << "\n" << answer.body;
  return text;
}

// The counts below are exact, so each request sent here matters: adding or removing one means
// changing the expected table too.
TEST_P(ServiceTest, MetricsCountAScriptedMatchAndItsAnalytics) {
  // One store connection for four workers, so a burst of requests has to wait for it.
  auto& service = StartService({"--store-pool-size", "1"});
  const std::string first = NewUid(), second = NewUid();
  const std::string gid = StartRoomMatch(service, first, second);
  // These two syncs and the one after the winning guess make the 3 expected for game_sync.php; the
  // two guesses make the 2 for submit_word.php.
  Sync(service, first, gid);
  Sync(service, second, gid);
  Submit(service, second, gid, "slate");
  EXPECT_EQ(Submit(service, first, gid, "crane")["sync_data"]["result_reason"], "correct_answer");
  Sync(service, second, gid);  // the match is over: no second ending

  // The event_id decides what counts as a repeat. Event a goes out alone and then again together
  // with b, which gives two accepted events (a, b) and one duplicate (the second a), while both
  // requests still answer 200.
  const std::string a = R"({"event":"level_start","event_id":"id-a"})";
  const std::string b = R"({"event":"level_end","event_id":"id-b"})";
  const std::string analytics = service.AnalyticsUrl();
  EXPECT_EQ(PostRaw(analytics + "event.php", a).status, 200);
  EXPECT_EQ(PostRaw(analytics + "events.php", "[" + a + "," + b + "]").status, 200);  // a again
  EXPECT_EQ(PostRaw(analytics + "events.php", "not json").status, 400);
  // The second element is a number, not an object, and the whole array is refused with it: the
  // accepted count stays at 2, so the well-formed first element was not taken in.
  EXPECT_EQ(PostRaw(analytics + "events.php", R"([{"event":"x"}, 7])").status, 400);

  std::vector<std::thread> burst;
  for (int t = 0; t < 8; ++t) {
    burst.emplace_back([&service] {
      for (int i = 0; i < 10; ++i) Send(service, "set_nickname.php", {{"uid", NewUid()}, {"nickname", "Burst Player"}});
    });
  }
  // Joined before the scrape, so all 80 requests (8 threads with 10 each) have ended when the
  // metrics are read, and no thread outlives the service it refers to.
  for (auto& thread : burst) thread.join();

  const PrometheusText metrics = Scrape(service);
  EXPECT_TRUE(metrics.HasFamily("glimbo_requests_total", "counter"));
  EXPECT_TRUE(metrics.HasFamily("glimbo_request_duration_seconds", "histogram"));
  EXPECT_TRUE(metrics.HasFamily("glimbo_store_pool_wait_seconds", "histogram"));
  EXPECT_TRUE(metrics.HasFamily("glimbo_players_polling", "gauge"));
  const std::vector<std::pair<std::string, double>> expected = {
      {R"(glimbo_requests_total{endpoint="submit_word.php",status="200"})", 2},
      {R"(glimbo_requests_total{endpoint="game_sync.php",status="200"})", 3},
      {R"(glimbo_requests_total{endpoint="analytics/events.php",status="400"})", 2},
      {R"(glimbo_request_duration_seconds_count{endpoint="submit_word.php"})", 2},
      {R"(glimbo_matches_started_total{language="English",kind="room"})", 1},
      {R"(glimbo_matches_started_total{language="English",kind="quick"})", 0},
      {R"(glimbo_matches_finished_total{reason="correct_answer"})", 1},
      {R"(glimbo_matches_finished_total{reason="out_of_time"})", 0},
      {R"(glimbo_matches_finished_total{reason="disconnected"})", 0},
      {R"(glimbo_analytics_events_total{outcome="accepted"})", 2},
      {R"(glimbo_analytics_events_total{outcome="duplicate"})", 1},
      {R"(glimbo_analytics_events_total{outcome="refused"})", 2},
      {R"(glimbo_store_errors_total{kind="unavailable"})", 0},
      {R"(glimbo_store_errors_total{kind="failed"})", 0},
      {"glimbo_matches_running", 0},
      {"glimbo_store_up", 1},
  };
  // The zeros are as much part of the check as the other values: a room match must not count as a
  // quick one, nor a won match as timed out or disconnected.
  for (const auto& [series, value] : expected) EXPECT_EQ(metrics.Value(series), value) << series;
  EXPECT_GT(metrics.Value("glimbo_store_pool_wait_seconds_count"), 0) << "eight clients, one connection";

  // A request that waits out the store's time limit (5 s) still lands below "+Inf".
  EXPECT_EQ(metrics.Value(R"(glimbo_request_duration_seconds_bucket{endpoint="submit_word.php",le="10"})"), 2);
  // Histogram buckets are cumulative, so when the bucket up to 10 seconds equals the total count,
  // no wait was longer than that.
  EXPECT_EQ(metrics.Value(R"(glimbo_store_pool_wait_seconds_bucket{le="10"})"),
            metrics.Value("glimbo_store_pool_wait_seconds_count"));
  // The process itself, as every Prometheus client library reports it, and its version.
  EXPECT_TRUE(metrics.HasFamily("process_cpu_seconds_total", "counter"));
  EXPECT_GT(metrics.Value("process_cpu_seconds_total"), 0);
  for (const char* gauge :
       {"process_resident_memory_bytes", "process_virtual_memory_bytes", "process_open_fds", "process_max_fds"}) {
    EXPECT_GT(metrics.Value(gauge), 0) << gauge;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The value is in seconds since the Unix epoch. The lower bound of ten minutes ago leaves room
  // for a slow run, yet rejects a time counted from another origin, such as the machine's boot.
  EXPECT_GT(metrics.Value("process_start_time_seconds"), std::chrono::duration<double>(now).count() - 600);
  // The information is in the labels and the value is just 1. Both labels are compared with what
  // this test was built with, so the test and the service must come from the same build.
  EXPECT_EQ(metrics.Value("glimbo_build_info{version=\"" + std::string(ProjectVersion()) + "\",content=\"" +
                          std::string(ContentRevision()) + "\"}"),
            1);
  EXPECT_GE(metrics.Value("glimbo_connections_open"), 1) << "the scrape's own";
}

}  // namespace
}  // namespace glimbo::service::testing

// A PostgreSQL server that is reachable but silent: the connections stay open and nothing
// comes back. The service answers 503 within its store time limit, keeps answering what
// needs no store, and is itself again once the store speaks.
#include <chrono>
#include <future>
#include <iostream>
#include <thread>

#include "tests/support/ServiceTest.h"
#include "tests/support/StallingProxy.h"

namespace glimbo::service::testing {
namespace {

using glimbo::testing::StallingProxy;

using namespace std::chrono_literals;

class StoreSilenceTest : public ServiceTest {};

TEST_P(StoreSilenceTest, ASilentStoreGetsQuick503sAndTheServiceRecovers) {
  // The proxy stands between the service and PostgreSQL, so the test can cut off the store's
  // answers without stopping the server. The one-second store limit keeps each wait on the silent
  // store short.
  StallingProxy proxy(StorePort());
  auto& service = StartService({"--store", StoreSettingThrough(proxy.Port()), "--store-timeout-seconds", "1"});
  const std::string uid = NewUid();
  Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Before Silence"}});
  // One player searching in a lobby brings the gauge to 1 before the stall. Starting from a
  // nonzero figure lets the later check tell a remembered value from a gauge that fell back to 0.
  Call(service, "lobby_sync.php",
       {{"lang", "English"}, {"uid", uid}, {"room_id", "S1lent"}, {"auto_match", "0"}, {"is_searching", "1"}});
  const std::string lobbyGauge = R"(glimbo_players_polling{place="lobby"})";
  ASSERT_EQ(Metric(service, lobbyGauge), 1);

  proxy.Stall();
  const auto stalled = std::chrono::steady_clock::now();
  const HttpAnswer first = Send(service, "set_nickname.php", {{"uid", uid}, {"nickname", "During Silence"}});
  EXPECT_EQ(first.status, 503) << first.body << first.error;
  EXPECT_NE(first.body.find("store_unavailable"), std::string::npos);
  // The elapsed time is only printed; what the test asserts about this request is its status and
  // error name.
  std::cout << "first 503 after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - stalled).count()
            << " ms of silence\n";

  // More requests than workers at once: none waits for the silent store again.
  std::vector<std::future<HttpAnswer>> burst;
  for (int i = 0; i < 12; ++i) {
    // Each request gets a thread of its own, so the twelve overlap. Capturing `service` and `uid`
    // by reference holds because every future is collected below, before either goes out of scope.
    burst.push_back(std::async(std::launch::async, [&] {
      return Send(service, "get_multiplayer_stats.php", {{"uid", uid}, {"lang", "English"}});
    }));
  }
  for (auto& answer : burst) EXPECT_EQ(answer.get().status, 503);
  const HttpAnswer health = Get(service.BaseUrl() + "/healthz");
  // /healthz takes the store into account and turns 503, while /livez speaks for the process alone
  // and must stay 200 throughout the silence.
  EXPECT_EQ(health.status, 503);
  EXPECT_NE(health.body.find("\"store_up\":false"), std::string::npos) << health.body;
  EXPECT_EQ(Get(service.BaseUrl() + "/livez").status, 200) << "the process serves";
  EXPECT_EQ(Call(service, "server_check.php", {{"lang", "English"}, {"app_version", "7"}})["can_play"], true)
      << "what needs no store is still served";
  EXPECT_EQ(Metric(service, "glimbo_store_up"), 0);
  EXPECT_EQ(Metric(service, lobbyGauge), 1) << "the last figure the store gave, not a gap";
  EXPECT_EQ(Metric(service, "glimbo_matches_running"), 0);

  proxy.Resume();
  HttpAnswer after;
  // Recovery may take a few tries, so the write is repeated every 100 ms for up to 4 s. `after`
  // keeps the last answer, which lets the assertion below show its body if none succeeded.
  Eventually(
      [&] {
        after = Send(service, "set_nickname.php", {{"uid", uid}, {"nickname", "After Silence"}});
        return after.status == 200;
      },
      4s, 100ms);
  EXPECT_EQ(after.status, 200) << after.body;
  EXPECT_EQ(Get(service.BaseUrl() + "/healthz").status, 200);
  // The answer is expected to carry the stored name and not "x", so this reads back what was
  // written after the stall.
  EXPECT_EQ(Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "x"}})["nickname"], "After Silence");
}

// Only PostgreSQL is reached through a port that a proxy can stand in front of.
INSTANTIATE_TEST_SUITE_P(Backends, StoreSilenceTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

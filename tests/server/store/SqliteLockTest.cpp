// Another process holds the SQLite store's write lock, as a maintenance session does: a write
// waits for it no longer than the store's time limit, is then refused with 503 and never made
// later, reads go on being answered meanwhile, and the health check says what is wrong.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SqliteLockTest : public ServiceTest {};

TEST_P(SqliteLockTest, WritesWaitForAnotherProcesssLockOnlyUpToTheLimitAndReadsGoOn) {
  const auto logFile = NewLogFile();
  // Fewer workers than writes: were every write to keep its worker while it waits for the lock,
  // the reads would queue behind them all.
  const ServiceProcess service(
      {.arguments = ServiceArguments({"--store-timeout-seconds", "1", "--game-rate", "0", "--workers", "2"}),
       .logFile = logFile});
  const std::string reader = NewUid();
  Call(service, "set_nickname.php", {{"uid", reader}, {"nickname", "Reader"}});

  auto maintenance = OpenStoreDatabase();
  maintenance->Exec("BEGIN IMMEDIATE");
  struct Answered {
    long status;
    Clock::time_point at;
  };
  auto answeredAt = [](HttpAnswer answer) { return Answered{answer.status, Clock::now()}; };
  std::vector<std::future<Answered>> writes, reads;
  for (int i = 0; i < 6; ++i) {
    writes.push_back(std::async(std::launch::async, [&, i] {
      return answeredAt(
          Send(service, "set_nickname.php", {{"uid", NewUid()}, {"nickname", "Refused " + std::to_string(i)}}));
    }));
  }
  for (int i = 0; i < 6; ++i) {
    reads.push_back(std::async(std::launch::async, [&] {
      return answeredAt(Send(service, "get_multiplayer_stats.php", {{"uid", reader}, {"lang", "English"}}));
    }));
  }
  Clock::time_point lastRead{}, lastWrite{};
  for (auto& read : reads) {
    const Answered answer = read.get();
    EXPECT_EQ(answer.status, 200) << "a read";
    lastRead = std::max(lastRead, answer.at);
  }
  const HttpAnswer health = Get(service.BaseUrl() + "/healthz");
  for (auto& write : writes) {
    const Answered answer = write.get();
    EXPECT_EQ(answer.status, 503) << "a write";
    lastWrite = std::max(lastWrite, answer.at);
  }
  EXPECT_LT(lastRead, lastWrite) << "the reads were answered while a write waited for the lock";
  EXPECT_EQ(health.status, 503);
  EXPECT_NE(health.body.find("write lock"), std::string::npos) << health.body;

  maintenance->Exec("ROLLBACK");
  HttpAnswer healthy;
  for (int i = 0; i < 50 && healthy.status != 200; ++i) {
    std::this_thread::sleep_for(100ms);
    healthy = Get(service.BaseUrl() + "/healthz");
  }
  EXPECT_EQ(healthy.status, 200) << healthy.body;
  // The next write goes through the writer after every one that was refused.
  EXPECT_EQ(Call(service, "set_nickname.php", {{"uid", NewUid()}, {"nickname", "Afterwards"}})["nickname"],
            "Afterwards");
  EXPECT_EQ(OpenStoreDatabase()->Exec("SELECT COUNT(*) FROM users WHERE nickname LIKE 'Refused%'").front().Int(0), 0)
      << "a refused write is never made";
  std::ifstream log(logFile);
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("write lock"), std::string::npos) << "the log says why writes are refused";
}

// Another process's long read keeps the log from being emptied past its bound: the writer waits
// for that reader only briefly, and once, so writes keep within the time limit.
TEST_P(SqliteLockTest, AReaderThatKeepsTheLogFullDoesNotHoldUpWrites) {
  auto& service = StartService({"--store-timeout-seconds", "1", "--game-rate", "0"});
  auto reader = OpenStoreDatabase();
  reader->Exec("BEGIN");
  reader->Exec("SELECT COUNT(*) FROM users");
  // 18 MB of log that no checkpoint can move while that read lasts.
  OpenStoreDatabase()->Exec(
      "INSERT INTO analytics_events (event_name, raw_json, received_ms) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
      "SELECT i + 1 FROM n WHERE i < 2300) SELECT 'filler', hex(randomblob(4000)), 0 FROM n");
  for (int round = 0; round < 3; ++round) {
    std::vector<std::future<HttpAnswer>> writes;
    for (int i = 0; i < 4; ++i) {
      writes.push_back(std::async(std::launch::async, [&, i] {
        std::this_thread::sleep_for(i * 100ms);  // each comes while the one before may hold the writer
        return Send(service, "set_nickname.php", {{"uid", NewUid()}, {"nickname", "Writer " + std::to_string(i)}});
      }));
    }
    for (auto& write : writes) EXPECT_EQ(write.get().status, 200) << "round " << round;
  }
  reader->Exec("COMMIT");
}

INSTANTIATE_TEST_SUITE_P(Backends, SqliteLockTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

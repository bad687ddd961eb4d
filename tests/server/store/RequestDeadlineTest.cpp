// A change counts only within the store's time limit from its request's arrival, however long
// the request waited before the store got to it (behind busy workers, or in an instance that
// was frozen): a client that was refused, or a balancer that gave up on it, is never
// contradicted by a change made afterwards.
#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

class RequestDeadlineTest : public ServiceTest {
 protected:
  // Another session that holds what a guess must write: SQLite's write lock, PostgreSQL's
  // matches table.
  std::unique_ptr<SqlConnection> HoldMatches() const {
    auto session = OpenStoreDatabase();
    if (GetParam() == Backend::Sqlite) {
      session->Exec("BEGIN IMMEDIATE");
    } else {
      session->Exec("BEGIN");
      session->Exec("LOCK TABLE matches IN EXCLUSIVE MODE");
    }
    return session;
  }
  std::int64_t GuessesOf(const std::string& gid) const {
    return OpenStoreDatabase()->Exec("SELECT COUNT(*) FROM guesses WHERE gid = $1", {gid}).front().Int(0);
  }
};

TEST_P(RequestDeadlineTest, AGuessThatWaitedForAWorkerPastTheLimitIsRefusedAndNeverCounts) {
  // One worker: while one guess holds it, waiting for the lock up to the limit, the other
  // guess waits for the worker as long.
  auto& service = StartService({"--store-timeout-seconds", "1", "--game-rate", "0", "--workers", "1"});
  const std::string first = NewUid(), second = NewUid();
  const std::string gid = StartRoomMatch(service, first, second);
  auto maintenance = HoldMatches();
  auto guess = [&](const std::string& uid) {
    return std::async(std::launch::async, [&service, gid, uid] {
      return Send(service, "submit_word.php", {{"lang", "English"}, {"uid", uid}, {"gid", gid}, {"word", "apple"}});
    });
  };
  auto guesses = std::array{guess(first), guess(second)};
  auto answered = [](std::future<HttpAnswer>& answer) { return answer.wait_for(5ms) == std::future_status::ready; };
  while (!answered(guesses[0]) && !answered(guesses[1])) {
  }
  // The store is free again well within the limit of the guess that waited for the worker,
  // counted from when that one began; not from when it arrived.
  maintenance->Exec("ROLLBACK");
  for (auto& answer : guesses) {
    const HttpAnswer refused = answer.get();
    EXPECT_EQ(refused.status, 503) << refused.body;
    EXPECT_NE(refused.body.find("store_unavailable"), std::string::npos) << refused.body;
  }
  EXPECT_EQ(GuessesOf(gid), 0) << "a refused guess is never counted";

  Submit(service, first, gid, "apple");
  EXPECT_EQ(GuessesOf(gid), 1) << "the match goes on with the next guess";
}

INSTANTIATE_TEST_SUITE_P(Backends, RequestDeadlineTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace glimbo::service::testing

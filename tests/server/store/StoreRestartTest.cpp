// PostgreSQL restarts in a fraction of a second while players play, or ends one connection:
// whatever arrives once it is back is served, a statement whose connection was lost runs
// again on a new one where that is safe, and every guess the service acknowledged is kept,
// while one it refused never counts.
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class StoreRestartTest : public ServiceTest {};

TEST_P(StoreRestartTest, AFastRestartUnderLoadRefusesNothingThatArrivesOnceTheDatabaseIsBack) {
  // The players all play from one address, faster than any game does.
  auto& service = StartService({"--game-rate", "0"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Sync(service, a, gid);
  Sync(service, b, gid);

  struct Sent {
    Clock::time_point at;
    std::string endpoint;
    long status;
  };
  std::mutex mutex;
  std::vector<Sent> sent;
  auto send = [&](const std::string& endpoint, const FormList& fields) {
    const auto at = Clock::now();
    const HttpAnswer answer = Send(service, endpoint, fields);
    std::lock_guard lock(mutex);
    sent.push_back({at, endpoint, answer.status});
    return answer;
  };
  std::atomic<bool> stopping{false};
  std::vector<std::thread> players;
  for (int i = 0; i < 6; ++i) {
    players.emplace_back([&, uid = NewUid()] {
      while (!stopping) {
        send("set_nickname.php", {{"uid", uid}, {"nickname", "Player"}});
        send("get_multiplayer_stats.php", {{"uid", uid}, {"lang", "English"}});
        send("game_sync.php", {{"lang", "English"}, {"uid", a}, {"gid", gid}});
      }
    });
  }
  // One guess every 150 ms, before, during and after the restart.
  std::vector<std::string> taken;
  std::thread guesser([&] {
    for (const char* word : {"apple", "berry", "cargo", "delta", "eagle"}) {
      const HttpAnswer answer =
          send("submit_word.php", {{"lang", "English"}, {"uid", a}, {"gid", gid}, {"word", word}});
      if (answer.status == 200) taken.emplace_back(word);
      std::this_thread::sleep_for(150ms);
    }
  });

  std::this_thread::sleep_for(200ms);
  cluster_->Halt();
  cluster_->Resume();
  const auto back = Clock::now();
  std::this_thread::sleep_for(800ms);
  stopping = true;
  for (auto& player : players) player.join();
  guesser.join();

  int afterBack = 0;
  for (const Sent& request : sent) {
    if (request.at < back) continue;
    ++afterBack;
    EXPECT_EQ(request.status, 200) << request.endpoint << " sent "
                                   << std::chrono::duration_cast<std::chrono::milliseconds>(request.at - back).count()
                                   << " ms after the database was back";
  }
  EXPECT_GT(afterBack, 0);
  std::string guesses;
  for (const std::string& word : taken) guesses += (guesses.empty() ? "" : ",") + word;
  EXPECT_EQ(Sync(service, a, gid)["sync_data"]["player_guesses"], guesses)
      << "the guesses acknowledged, and only those, count";
  // Both players' next guesses are taken.
  EXPECT_TRUE(Submit(service, b, gid, "slate")["succeed"].get<bool>());
}

// The database ends the connection of a statement that waits for a lock (as it does to every
// connection in a restart): a read, or a write that never reached its COMMIT, runs again.
TEST_P(StoreRestartTest, AStatementWhoseConnectionWasLostRunsAgainOnANewOne) {
  auto& service = StartService();
  const std::string uid = NewUid();
  Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "First Name"}});
  struct Case {
    std::string endpoint;
    FormList fields;
    std::string table;  // what the statement reads or writes
  };
  const Case cases[] = {
      {"get_multiplayer_stats.php", {{"uid", uid}, {"lang", "English"}}, "matches"},
      {"set_nickname.php", {{"uid", uid}, {"nickname", "Second Name"}}, "users"},
  };
  auto db = OpenStoreDatabase();
  // Looked at from a connection of its own: inside the locking transaction the view of the
  // sessions would stay as it was at the first look.
  auto watcher = OpenStoreDatabase();
  const char* waiting =
      "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock' "
      "AND pid <> pg_backend_pid()";
  for (const Case& test : cases) {
    db->Exec("BEGIN");
    db->Exec("LOCK TABLE " + test.table + " IN ACCESS EXCLUSIVE MODE");
    auto answer = std::async(std::launch::async, [&] { return Send(service, test.endpoint, test.fields); });
    for (int i = 0; i < 200 && watcher->Exec(waiting).empty(); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(watcher->Exec(waiting).empty()) << test.endpoint << " never waited for the lock";
    std::this_thread::sleep_for(100ms);  // however long the statement ran
    watcher->Exec(std::string("SELECT pg_terminate_backend(pid) FROM (") + waiting + ") AS blocked");
    db->Exec("COMMIT");
    const HttpAnswer answered = answer.get();
    EXPECT_EQ(answered.status, 200) << test.endpoint << ": " << answered.body;
  }
  EXPECT_EQ(Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "x"}})["nickname"], "Second Name");
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreRestartTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

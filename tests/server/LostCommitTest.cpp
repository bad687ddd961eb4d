// The connection to PostgreSQL is lost while a guess's COMMIT is on its way, so the service
// cannot see whether the server committed it. It finds out before it answers: a guess that
// counts is never answered as failed, and one that was rolled back is made once more.
#include <chrono>
#include <functional>
#include <future>
#include <regex>
#include <thread>

#include "tests/server/ServiceTest.h"
#include "tests/support/StallingProxy.h"

namespace glimbo::service::testing {
namespace {

using glimbo::testing::StallingProxy;
using namespace std::chrono_literals;

class LostCommitTest : public ServiceTest {};

TEST_P(LostCommitTest, AGuessWhoseCommitWasInDoubtIsAnsweredByWhatBecameOfIt) {
  std::smatch port;
  ASSERT_TRUE(std::regex_search(StoreSetting(), port, std::regex(":([0-9]+)/")));
  StallingProxy proxy(std::stoi(port[1]));
  const std::string throughProxy =
      std::regex_replace(StoreSetting(), std::regex(":[0-9]+/"), ":" + std::to_string(proxy.Port()) + "/");
  auto& service = StartService({"--store", throughProxy, "--store-timeout-seconds", "1"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Sync(service, a, gid);
  Sync(service, b, gid);

  // Every guess's COMMIT takes half a second, long enough to lose its connection meanwhile.
  auto db = OpenStoreDatabase();
  db->Exec(
      "CREATE FUNCTION slow_commit() RETURNS trigger AS $$ BEGIN PERFORM pg_sleep(0.5); RETURN NULL; END $$ "
      "LANGUAGE plpgsql");
  db->Exec(
      "CREATE CONSTRAINT TRIGGER slow_commit AFTER INSERT ON guesses DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
      "EXECUTE FUNCTION slow_commit()");
  auto sessionState = [&](std::int64_t pid) {
    const auto rows = db->Exec("SELECT state FROM pg_stat_activity WHERE pid = $1", {pid});
    return rows.empty() ? std::string() : rows.front().Text(0);
  };
  struct Case {
    std::string word;
    std::string loss;
    std::function<void(std::int64_t pid)> lose;
  };
  const Case cases[] = {
      {"apple", "the server commits, and its answer is lost",
       [&](std::int64_t pid) {
         proxy.LoseAnswers();
         for (int i = 0; i < 200 && sessionState(pid) == "active"; ++i) std::this_thread::sleep_for(10ms);
         proxy.Resume();
       }},
      {"berry", "the server ends the session before it commits",
       [&](std::int64_t pid) { db->Exec("SELECT pg_terminate_backend($1)", {pid}); }},
  };
  for (const Case& test : cases) {
    auto answer = std::async(std::launch::async, [&] {
      return Send(service, "submit_word.php", {{"lang", "English"}, {"uid", a}, {"gid", gid}, {"word", test.word}});
    });
    SqlRows committing;
    for (int i = 0; i < 200 && committing.empty(); ++i) {
      std::this_thread::sleep_for(10ms);
      committing = db->Exec(
          "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND query = 'COMMIT' AND "
          "wait_event = 'PgSleep'");
    }
    ASSERT_FALSE(committing.empty()) << test.loss << ": the guess never reached its COMMIT";
    test.lose(committing.front().Int(0));
    const HttpAnswer answered = answer.get();
    EXPECT_EQ(answered.status, 200) << test.loss << ": " << answered.body;
  }
  EXPECT_EQ(Sync(service, a, gid)["sync_data"]["player_guesses"], "apple,berry") << "each guess counts once";
}

INSTANTIATE_TEST_SUITE_P(Backends, LostCommitTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

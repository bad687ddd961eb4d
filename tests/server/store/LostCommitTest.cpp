// The connection to PostgreSQL is lost while a guess's COMMIT is on its way, so the service
// cannot see whether the server committed it. It finds out before it answers: a guess that
// counts is never answered as failed, and one that was rolled back is made once more. Where
// the database stays out of reach, it answers nothing at all.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "tests/support/Eventually.h"
#include "tests/support/ServiceTest.h"
#include "tests/support/StallingProxy.h"

namespace glimbo::service::testing {
namespace {

using glimbo::testing::Eventually;
using glimbo::testing::StallingProxy;
using namespace std::chrono_literals;

class LostCommitTest : public ServiceTest {
 protected:
  // A match on a service that reaches its database through the proxy, where every guess's
  // COMMIT takes half a second: long enough to lose its connection meanwhile.
  void SetUp() override {
    ServiceTest::SetUp();
    proxy_ = std::make_unique<StallingProxy>(StorePort());
    service_ = &StartService({"--store", StoreSettingThrough(proxy_->Port()), "--store-timeout-seconds", "1"});
    const std::string opponent = NewUid();
    gid_ = StartRoomMatch(*service_, player_, opponent);
    Sync(*service_, player_, gid_);
    Sync(*service_, opponent, gid_);
    db_ = OpenStoreDatabase();
    db_->Exec(
        "CREATE FUNCTION slow_commit() RETURNS trigger AS $$ BEGIN PERFORM pg_sleep(0.5); RETURN NULL; END $$ "
        "LANGUAGE plpgsql");
    db_->Exec(
        "CREATE CONSTRAINT TRIGGER slow_commit AFTER INSERT ON guesses DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
        "EXECUTE FUNCTION slow_commit()");
  }
  void TearDown() override {
    ServiceTest::TearDown();
    proxy_.reset();
  }

  // Sends the guess and runs `lose` on the session of its COMMIT once that is under way.
  HttpAnswer SubmitLosingItsCommit(const std::string& word, const std::function<void(std::int64_t pid)>& lose) {
    auto answer = std::async(std::launch::async, [&] {
      return Send(*service_, "submit_word.php", {{"lang", "English"}, {"uid", player_}, {"gid", gid_}, {"word", word}});
    });
    SqlRows committing;
    for (int i = 0; i < 200 && committing.empty(); ++i) {
      std::this_thread::sleep_for(10ms);
      committing = db_->Exec(
          "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND query = 'COMMIT' AND "
          "wait_event = 'PgSleep'");
    }
    EXPECT_FALSE(committing.empty()) << word << " never reached its COMMIT";
    if (!committing.empty()) lose(committing.front().Int(0));
    return answer.get();
  }
  // The server commits, and the proxy loses its answer.
  void LoseTheAnswer(std::int64_t pid) {
    proxy_->LoseAnswers();
    for (int i = 0; i < 200; ++i) {
      const auto state = db_->Exec("SELECT state FROM pg_stat_activity WHERE pid = $1", {pid});
      if (state.empty() || state.front().Text(0) != "active") break;
      std::this_thread::sleep_for(10ms);
    }
  }
  std::string PlayerGuesses() { return Sync(*service_, player_, gid_)["sync_data"]["player_guesses"]; }

  std::unique_ptr<StallingProxy> proxy_;
  ServiceProcess* service_ = nullptr;
  const std::string player_ = NewUid();
  std::string gid_;
  std::unique_ptr<SqlConnection> db_;
};

TEST_P(LostCommitTest, AGuessWhoseCommitWasInDoubtIsAnsweredByWhatBecameOfIt) {
  const HttpAnswer committed = SubmitLosingItsCommit("apple", [&](std::int64_t pid) {
    LoseTheAnswer(pid);
    proxy_->Resume();
  });
  EXPECT_EQ(committed.status, 200) << "the server committed it: " << committed.body;
  const HttpAnswer rolledBack =
      SubmitLosingItsCommit("berry", [&](std::int64_t pid) { db_->Exec("SELECT pg_terminate_backend($1)", {pid}); });
  EXPECT_EQ(rolledBack.status, 200) << "the server ended the session before it committed: " << rolledBack.body;
  EXPECT_EQ(PlayerGuesses(), "apple,berry") << "each guess counts once";
}

TEST_P(LostCommitTest, AGuessNobodyCanTellWasCommittedIsNotAnsweredAsFailed) {
  const HttpAnswer unknown = SubmitLosingItsCommit("apple", [&](std::int64_t pid) {
    LoseTheAnswer(pid);
    proxy_->Stall();  // and nothing reaches the database any more
  });
  EXPECT_EQ(unknown.status, 0) << "no answer: " << unknown.body;
  EXPECT_TRUE(Eventually([&] { return Metric(*service_, "glimbo_connections_open") == 1; }))
      << "the unanswered connection is closed, and only the scrape's own is open";
  proxy_->Resume();
  // A connection tried while nothing got through may still fail; the ones after it reach the database.
  EXPECT_TRUE(Eventually([&] {
    return Send(*service_, "game_sync.php", {{"lang", "English"}, {"uid", player_}, {"gid", gid_}}).status == 200;
  }));
  EXPECT_EQ(PlayerGuesses(), "apple") << "it was committed after all";
}

INSTANTIATE_TEST_SUITE_P(Backends, LostCommitTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

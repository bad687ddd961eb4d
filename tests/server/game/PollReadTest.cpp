// Match and lobby polls that change nothing but the time a player was heard are reads: the
// store sees no write for them, and the heard time still reaches it before it matters, so
// the silence rule and a restart keep their meaning.
#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

class PollReadTest : public ServiceTest {
 protected:
  // Changes whenever anyone commits a write to the store, and only then.
  std::int64_t WriteMark(SqlConnection& db) const {
    const char* sql =
        GetParam() == Backend::Postgres ? "SELECT txid_snapshot_xmax(txid_current_snapshot())" : "PRAGMA data_version";
    return db.Exec(sql).front().Int(0);
  }

  // The service's own heartbeat writes now and then, so a poll gets a few tries to show
  // that it writes nothing itself.
  template <typename Poll>
  bool SomePollLeavesTheStoreAlone(SqlConnection& db, Poll poll) const {
    for (int attempt = 0; attempt < 10; ++attempt) {
      const std::int64_t before = WriteMark(db);
      poll();
      if (WriteMark(db) == before) return true;
    }
    return false;
  }
};

TEST_P(PollReadTest, PollsWriteNothingAndTheirTimeStillReachesTheStore) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Sync(service, a, gid);
  Sync(service, b, gid);
  auto db = OpenStoreDatabase();

  EXPECT_TRUE(SomePollLeavesTheStoreAlone(*db, [&] { Sync(service, a, gid); })) << "game_sync";
  const FormList idle = {{"lang", "English"}, {"uid", a}, {"room_id", "0"}, {"auto_match", "1"}, {"is_searching", "0"}};
  Call(service, "lobby_sync.php", idle);
  EXPECT_TRUE(SomePollLeavesTheStoreAlone(*db, [&] { Call(service, "lobby_sync.php", idle); })) << "lobby_sync";

  const std::int64_t heardFrom = clock_->NowMs();
  Call(service, "lobby_sync.php", idle);
  // The lobby's heard times are flushed within a moment.
  EXPECT_TRUE(Eventually([&] {
    const auto rows = db->Exec("SELECT last_seen_ms FROM lobby WHERE uid = $1", {a});
    return !rows.empty() && rows.front().Int(0) >= heardFrom;
  })) << "the lobby poll's time is in the store";
}

// A match poll's time is written once the one in the store grows old enough to matter to
// the silence rule, not at every flush: players who poll five times a second for longer than
// the silence cost a few writes, and the stored times never look silent.
TEST_P(PollReadTest, MatchPollTimesAreWrittenBeforeTheStoredOnesCouldLookSilent) {
  constexpr std::int64_t kSilenceMs = 3000;
  // A flush of every poll time runs this often at that silence.
  constexpr auto kFlushPeriod = 100ms;
  auto& service = StartService({"--silence-seconds", "3"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  auto db = OpenStoreDatabase();
  std::set<std::int64_t> storedTimes;
  constexpr int kLooks = 20;
  for (int i = 0; i < kLooks; ++i) {
    Sync(service, a, gid);
    Sync(service, b, gid);
    clock_->Advance(200ms);
    // The flusher runs in real time: it gets a period to write what it owes, and longer on a
    // busy machine, before the stored times would look silent.
    std::this_thread::sleep_for(kFlushPeriod);
    EXPECT_TRUE(Eventually([&] {
      const auto row = db->Exec("SELECT last_poll0, last_poll1 FROM matches WHERE gid = $1", {gid}).front();
      storedTimes.insert(row.Int(0));
      return clock_->NowMs() - std::min(row.Int(0), row.Int(1)) < kSilenceMs;
    })) << "look "
        << i;
  }
  // Writing at each flush would store a new time at every look.
  EXPECT_LE(storedTimes.size(), 8u) << "of " << kLooks << " looks";
}

// A service killed with the poll times it held back lost them; the outage bridged at its
// next start still keeps the match of two players who polled all along.
TEST_P(PollReadTest, AKilledServiceLosesNoMatchToThePollTimesItHeldBack) {
  const std::vector<std::string> timings = {"--silence-seconds", "1.5"};
  ServiceProcess* service = &StartService(timings);
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(*service, a, b);
  // Longer than the silence: the first polls' stored times alone would look silent.
  for (int i = 0; i < 12; ++i) {
    Sync(*service, a, gid);
    Sync(*service, b, gid);
    clock_->Advance(200ms);
  }
  service->Kill();
  // Time moved on between two services is an outage.
  clock_->Advance(2s);
  service = &StartService(timings);
  for (int poll = 0; poll < 6; ++poll) {
    EXPECT_EQ(Sync(*service, poll % 2 ? b : a, gid)["sync_data"]["result"], -1) << "poll " << poll;
    clock_->Advance(200ms);
  }
}

TEST_P(PollReadTest, AnUnchangedMatchIsAnsweredFromMemoryAndAChangeShowsAtOnce) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Sync(service, a, gid);
  Sync(service, b, gid);
  const std::string fromMemory = R"(glimbo_match_polls_total{answered="memory"})";
  const std::string fromStore = R"(glimbo_match_polls_total{answered="store"})";
  const double before = std::max(0.0, Metric(service, fromMemory));
  const double storeBefore = std::max(0.0, Metric(service, fromStore));
  for (int i = 0; i < 5; ++i) Sync(service, a, gid);
  EXPECT_GE(Metric(service, fromMemory), before + 4) << "the match was read once and then kept";
  if (GetParam() == Backend::Sqlite) {
    // The only writer keeps the match as the first polls wrote it.
    EXPECT_EQ(std::max(0.0, Metric(service, fromStore)), storeBefore);
  }

  // The guess is a change made here: the very next poll of either player shows it.
  Submit(service, b, gid, "apple");
  EXPECT_EQ(Sync(service, a, gid)["sync_data"]["opponent_guesses"], "apple");
  EXPECT_EQ(Sync(service, b, gid)["sync_data"]["player_guesses"], "apple");
}

// An idle lobby poll is answered from the entry read lately, and the same player's search,
// made through any instance, is never overlooked for that copy: the idle poll after it writes
// the entry again, so the player is no longer found in the room.
TEST_P(PollReadTest, AnIdleLobbyPollAfterASearchThroughAnyInstanceStopsTheSearch) {
  auto& first = StartService();
  // On SQLite one instance serves the store; on PostgreSQL the search goes through another.
  auto& second = GetParam() == Backend::Postgres ? StartService() : first;
  const std::string a = NewUid(), b = NewUid();
  const FormList idle = {{"lang", "English"}, {"uid", a}, {"room_id", "0"}, {"auto_match", "0"}, {"is_searching", "0"}};
  auto search = [](const std::string& uid) {
    return FormList{
        {"lang", "English"}, {"uid", uid}, {"room_id", "Idle42"}, {"auto_match", "0"}, {"is_searching", "1"}};
  };
  Call(first, "lobby_sync.php", idle);
  Call(first, "lobby_sync.php", idle);  // the entry as read
  Call(second, "lobby_sync.php", search(a));
  std::this_thread::sleep_for(200ms);  // the other instance hears of it within milliseconds
  Call(first, "lobby_sync.php", idle);
  auto db = OpenStoreDatabase();
  EXPECT_EQ(db->Exec("SELECT searching FROM lobby WHERE uid = $1", {a}).front().Int(0), 0);
  EXPECT_FALSE(Call(second, "lobby_sync.php", search(b))["is_found"].get<bool>());
}

// Polls that go on for many silence times keep a match running, while their own times stay
// in memory; where the service is the store's only writer, the match itself stays there all
// along.
TEST_P(PollReadTest, PlayersPollingThroughSilenceTimesStayInAMatchKeptInMemory) {
  auto& service = StartService({"--silence-seconds", "1"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  const std::string fromStore = R"(glimbo_match_polls_total{answered="store"})";
  const double storeBefore = std::max(0.0, Metric(service, fromStore));
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(Sync(service, a, gid)["sync_data"]["result"], -1) << "poll " << i;
    EXPECT_EQ(Sync(service, b, gid)["sync_data"]["result"], -1) << "poll " << i;
    std::this_thread::sleep_for(200ms);
  }
  // Each first poll is a write, after which the match is read again: three reads in all.
  // Memory that lost the poll times it wrote would take the players for silent every second
  // or so and read the match again each time.
  if (GetParam() == Backend::Sqlite) {
    EXPECT_LE(Metric(service, fromStore) - storeBefore, 5) << "of 80 polls";
  }
}

TEST_P(PollReadTest, AGracefulStopKeepsEveryHeardPoll) {
  auto* service = &StartService({"--silence-seconds", "600"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(*service, a, b);
  Sync(*service, a, gid);
  Sync(*service, b, gid);
  const std::int64_t heardFrom = clock_->NowMs();
  Sync(*service, a, gid);
  service->Stop();
  const auto match = OpenStoreDatabase()->Exec("SELECT last_poll0 FROM matches WHERE gid = $1 AND uid0 = $2", {gid, a});
  ASSERT_EQ(match.size(), 1u);
  EXPECT_GE(match.front().Int(0), heardFrom);
}

INSTANTIATE_TEST_SUITE_P(Backends, PollReadTest, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

// Several service instances on one PostgreSQL database: a player may poll any of them,
// matchmaking stays atomic across them, and losing an instance or the database loses
// nothing that was acknowledged.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "server/store/PostgresChangeListener.h"
#include "tests/support/PrometheusText.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

// The connections the instances listen for match changes on.
const std::string kListeners =
    std::string("FROM pg_stat_activity WHERE application_name = '") + PostgresChangeListener::kApplicationName + "'";

class MultiInstanceTest : public ServiceTest {
 protected:
  // Two instances and a match that each has polled once, a player through each.
  struct MatchOnTwo {
    ServiceProcess& first;
    ServiceProcess& second;
    std::string a, b, gid;
  };
  MatchOnTwo StartMatchOnTwoInstances() {
    auto& first = StartService();
    auto& second = StartService();
    const std::string a = NewUid(), b = NewUid();
    const std::string gid = StartRoomMatch(first, a, b);
    Sync(first, a, gid);
    Sync(second, b, gid);
    return {first, second, a, b, gid};
  }

  // The game polls once a second: a change made through one instance must show in the other
  // instance's answers by then, even where that instance answered from memory before.
  static nlohmann::ordered_json SyncUntil(const ServiceProcess& service, const std::string& uid, const std::string& gid,
                                          const std::function<bool(const nlohmann::ordered_json&)>& shows) {
    nlohmann::ordered_json state;
    Eventually(
        [&] {
          state = Sync(service, uid, gid)["sync_data"];
          return shows(state);
        },
        1s);
    return state;
  }
};

TEST_P(MultiInstanceTest, ARoomMatchIsPlayedThroughTwoInstancesInTurn) {
  auto& a = StartService();
  auto& b = StartService();
  const std::string creator = NewUid(), joiner = NewUid();
  auto poll = [&](const ServiceProcess& service, const std::string& uid) {
    return Call(service, "lobby_sync.php",
                {{"lang", "English"}, {"uid", uid}, {"room_id", "Zq81Lk"}, {"auto_match", "0"}, {"is_searching", "1"}});
  };
  EXPECT_FALSE(poll(a, creator)["is_found"].get<bool>());
  const auto joined = poll(b, joiner);
  ASSERT_TRUE(joined["is_found"].get<bool>());
  const std::string gid = joined["gid"];
  EXPECT_EQ(poll(a, creator)["gid"], gid);

  // Each player's polls and guesses alternate between the instances.
  const std::vector<const ServiceProcess*> instances = {&a, &b};
  const std::vector<std::string> creatorGuesses = {"apple", "berry", "crane"};
  const std::vector<std::string> joinerGuesses = {"slate", "shine"};
  for (std::size_t turn = 0; turn < creatorGuesses.size(); ++turn) {
    const ServiceProcess& one = *instances[turn % 2];
    const ServiceProcess& other = *instances[(turn + 1) % 2];
    Sync(one, creator, gid);
    Sync(other, joiner, gid);
    if (turn < joinerGuesses.size()) Submit(one, joiner, gid, joinerGuesses[turn]);
    const auto state = Submit(other, creator, gid, creatorGuesses[turn])["sync_data"];
    EXPECT_EQ(state["opponent_guesses"].get<std::string>().empty(), false);
  }
  const auto end = SyncUntil(a, joiner, gid, [](const auto& state) { return state["result"] == 1; });
  EXPECT_EQ(end["result"], 1);
  EXPECT_EQ(end["result_reason"], "correct_answer");
  EXPECT_FALSE(end["win"].get<bool>());
  EXPECT_EQ(end["player_guesses"], "slate,shine");
  EXPECT_EQ(end["opponent_guesses"], "apple,berry,crane");
  EXPECT_EQ(Sync(b, creator, gid)["sync_data"], Sync(a, creator, gid)["sync_data"]);
  EXPECT_EQ(Call(b, "get_versus_stats.php", {{"uid", creator}, {"gid", gid}, {"lang", "English"}})["data"]["win"], 1);
}

// Both players of a room match offer to play again at the same moment, each through another
// instance: they meet in one new match, never two.
TEST_P(MultiInstanceTest, BothRematchOffersAtOnceOnTwoInstancesMakeOneMatch) {
  auto& a = StartService();
  auto& b = StartService();
  constexpr int kMatches = 8;
  for (int round = 0; round < kMatches; ++round) {
    const std::string first = NewUid(), second = NewUid();
    const std::string gid = StartRoomMatch(a, first, second);
    Call(a, "game_sync.php", {{"lang", "English"}, {"uid", second}, {"gid", gid}, {"leave", "1"}});
    auto offer = [&](const ServiceProcess& service, const std::string& uid) {
      return Call(service, "rematch.php",
                  {{"lang", "English"}, {"uid", uid}, {"gid", gid}, {"is_searching", "1"}, {"leave", "0"}});
    };
    auto firstOffer = std::async(std::launch::async, [&] { return offer(a, first); });
    const auto secondAnswer = offer(b, second);
    const auto firstAnswer = firstOffer.get();
    // Whichever came second made the match; the first learns of it at its next poll.
    const auto firstMatch = firstAnswer["state"] == "started" ? firstAnswer : offer(b, first);
    const auto secondMatch = secondAnswer["state"] == "started" ? secondAnswer : offer(a, second);
    ASSERT_EQ(firstMatch["state"], "started") << firstMatch.dump();
    EXPECT_EQ(firstMatch["match"]["gid"], secondMatch["match"]["gid"]);
  }
  EXPECT_EQ(CountRows("matches"), 2 * kMatches);
}

TEST_P(MultiInstanceTest, TwoHundredQuickMatchPlayersOnTwoInstancesMakeExactlyOneHundredMatches) {
  // Two hundred players, all from this test's one address: no rate limit.
  auto& a = StartService({"--workers", "8", "--game-rate", "0"});
  auto& b = StartService({"--workers", "8", "--game-rate", "0"});
  constexpr int kPlayers = 200;
  constexpr int kThreads = 20;
  std::vector<std::string> players;
  for (int i = 0; i < kPlayers; ++i) players.push_back(NewUid());

  std::mutex mutex;
  std::map<std::string, std::set<std::string>> gidsOf;  // every gid ever reported to a player
  std::atomic<int> failures{0};
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread polls its players in turns, every player through either instance.
      std::set<int> waiting;
      for (int i = t; i < kPlayers; i += kThreads) waiting.insert(i);
      for (int round = 0; !waiting.empty() && std::chrono::steady_clock::now() < deadline; ++round) {
        for (auto it = waiting.begin(); it != waiting.end();) {
          const ServiceProcess& service = (*it + round) % 2 == 0 ? a : b;
          const HttpAnswer answer = Send(service, "lobby_sync.php",
                                         {{"lang", "English"},
                                          {"uid", players[static_cast<std::size_t>(*it)]},
                                          {"room_id", "_"},
                                          {"auto_match", "1"},
                                          {"is_searching", "1"}});
          const auto body = nlohmann::json::parse(answer.body, nullptr, false);
          if (answer.status != 200 || !body.is_object()) {
            ++failures;
            ++it;
            continue;
          }
          if (body["is_found"].get<bool>()) {
            std::lock_guard lock(mutex);
            gidsOf[players[static_cast<std::size_t>(*it)]].insert(body["gid"].get<std::string>());
            it = waiting.erase(it);
          } else {
            ++it;
          }
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(failures.load(), 0);
  ASSERT_EQ(gidsOf.size(), static_cast<std::size_t>(kPlayers)) << "every player was found";
  std::map<std::string, int> playersPerMatch;
  for (const auto& [uid, gids] : gidsOf) {
    EXPECT_EQ(gids.size(), 1u) << "a player was told of two matches";
    ++playersPerMatch[*gids.begin()];
  }
  EXPECT_EQ(playersPerMatch.size(), 100u);
  for (const auto& [gid, count] : playersPerMatch) EXPECT_EQ(count, 2) << gid;
  EXPECT_EQ(CountRows("matches"), 100);
  const auto pairs = OpenStoreDatabase()->Exec(
      "SELECT COUNT(DISTINCT CASE WHEN uid0 < uid1 THEN uid0 || uid1 ELSE uid1 || uid0 END) FROM matches");
  EXPECT_EQ(pairs.front().Int(0), 100) << "no pair was made twice";
}

TEST_P(MultiInstanceTest, AMatchOutlivesTheInstanceThatWasKilled) {
  auto& doomed = StartService();
  auto& survivor = StartService();
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(doomed, a, b);
  ASSERT_TRUE(Submit(doomed, a, gid, "apple")["succeed"].get<bool>());
  ASSERT_TRUE(Submit(doomed, b, gid, "slate")["succeed"].get<bool>());
  Call(doomed, "set_nickname.php", {{"uid", b}, {"nickname", "Renamed B"}});
  doomed.Kill();

  // Everything acknowledged before the kill is there; the match goes on to its end.
  const auto state = Sync(survivor, a, gid)["sync_data"];
  EXPECT_EQ(state["result"], -1);
  EXPECT_EQ(state["player_guesses"], "apple");
  EXPECT_EQ(state["opponent_guesses"], "slate");
  EXPECT_EQ(Call(survivor, "set_nickname.php", {{"uid", b}, {"nickname", "x"}})["nickname"], "Renamed B");
  Sync(survivor, b, gid);
  const auto end = Submit(survivor, b, gid, "crane")["sync_data"];
  EXPECT_EQ(end["result"], 1);
  EXPECT_TRUE(end["win"].get<bool>());
  EXPECT_EQ(Sync(survivor, a, gid)["sync_data"]["result_reason"], "correct_answer");
}

// Each instance hears one player and tells the store in batches: neither player is silent to
// the other instance, and a player who stops is still found out.
TEST_P(MultiInstanceTest, APlayerHeardOnlyByAnotherInstanceIsNotSilent) {
  const std::vector<std::string> timings = {"--silence-seconds", "1.5"};
  auto& first = StartService(timings);
  auto& second = StartService(timings);
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(first, a, b);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(Sync(first, a, gid)["sync_data"]["result"], -1) << "poll " << i;
    EXPECT_EQ(Sync(second, b, gid)["sync_data"]["result"], -1) << "poll " << i;
    std::this_thread::sleep_for(200ms);
  }
  nlohmann::ordered_json state;
  Eventually(
      [&] {
        state = Sync(first, a, gid)["sync_data"];
        return state["result"] == 1;
      },
      3s, 200ms);
  EXPECT_EQ(state["result"], 1);
  EXPECT_TRUE(state["win"].get<bool>());
  EXPECT_EQ(state["result_reason"], "disconnected");
  EXPECT_EQ(Sync(second, b, gid)["sync_data"]["result_reason"], "disconnected");
}

TEST_P(MultiInstanceTest, AChangeReachesTheOtherInstanceEvenAfterItsListeningConnectionWasCut) {
  const auto [first, second, a, b, gid] = StartMatchOnTwoInstances();
  auto opponentGuessed = [](std::size_t count) {
    return [count](const nlohmann::ordered_json& state) {
      const std::string guesses = state["opponent_guesses"];
      return !guesses.empty() && static_cast<std::size_t>(std::count(guesses.begin(), guesses.end(), ',')) + 1 == count;
    };
  };
  for (int i = 0; i < 3; ++i) Sync(first, a, gid);  // kept in the first instance's memory
  Submit(second, b, gid, "apple");
  EXPECT_EQ(SyncUntil(first, a, gid, opponentGuessed(1))["opponent_guesses"], "apple");

  // Both instances lose the connections they listen on; a change made meanwhile still shows.
  auto db = OpenStoreDatabase();
  const std::string listeners = "SELECT count(*) " + kListeners;
  ASSERT_EQ(db->Exec(listeners).front().Int(0), 2);
  for (int i = 0; i < 3; ++i) Sync(first, a, gid);
  db->Exec("SELECT pg_terminate_backend(pid) " + kListeners);
  Submit(second, b, gid, "berry");
  EXPECT_EQ(SyncUntil(first, a, gid, opponentGuessed(2))["opponent_guesses"], "apple,berry");

  // They listen again, and answer from memory again.
  EXPECT_TRUE(Eventually([&] { return db->Exec(listeners).front().Int(0) == 2; }));
  for (int i = 0; i < 3; ++i) Sync(first, a, gid);
  Submit(second, b, gid, "crane");
  EXPECT_EQ(SyncUntil(first, a, gid, opponentGuessed(3))["opponent_guesses"], "apple,berry,crane");
}

// The listening connections stay open but fall silent, their server processes stopped: every
// instance stops answering from memory in time, so a change still shows within a poll.
TEST_P(MultiInstanceTest, AChangeReachesTheOtherInstanceWithinAPollWhileItsListenerIsSilent) {
  const auto [first, second, a, b, gid] = StartMatchOnTwoInstances();
  auto db = OpenStoreDatabase();
  const auto listeners = db->Exec("SELECT pid " + kListeners);
  ASSERT_EQ(listeners.size(), 2u);
  auto signalListeners = [&](int signal) {
    for (const SqlRow& listener : listeners) kill(static_cast<pid_t>(listener.Int(0)), signal);
  };
  struct Resume {
    std::function<void()> resume;
    ~Resume() { resume(); }
  } resume{[&] { signalListeners(SIGCONT); }};

  for (int i = 0; i < 3; ++i) Sync(first, a, gid);  // kept in the first instance's memory
  signalListeners(SIGSTOP);
  for (int i = 0; i < 3; ++i) Sync(first, a, gid);
  Submit(second, b, gid, "apple");
  EXPECT_EQ(SyncUntil(first, a, gid,
                      [](const auto& state) { return state["opponent_guesses"] == "apple"; })["opponent_guesses"],
            "apple");
}

TEST_P(MultiInstanceTest, ALostDatabaseIsReportedAndRecoveredWithoutACrash) {
  auto& service = StartService();
  const std::string uid = NewUid();
  Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Before Outage"}});

  cluster_->Halt();
  const HttpAnswer during = Send(service, "set_nickname.php", {{"uid", uid}, {"nickname", "During Outage"}});
  EXPECT_EQ(during.status, 503);
  EXPECT_NE(during.body.find("store_unavailable"), std::string::npos);
  const HttpAnswer health = Get(service.BaseUrl() + "/healthz");
  EXPECT_EQ(health.status, 503);
  EXPECT_NE(health.body.find("\"store_up\":false"), std::string::npos) << health.body;
  const std::string metrics = Get(service.BaseUrl() + "/metrics").body;
  EXPECT_NE(metrics.find("glimbo_store_up 0"), std::string::npos) << metrics;
  EXPECT_GE(PrometheusText(metrics).Value(R"(glimbo_store_errors_total{kind="unavailable"})"), 1)
      << "the refused requests count as store errors";

  cluster_->Resume();
  HttpAnswer after;
  Eventually(
      [&] {
        after = Send(service, "set_nickname.php", {{"uid", uid}, {"nickname", "After Outage"}});
        return after.status == 200;
      },
      5s, 100ms);
  EXPECT_EQ(after.status, 200) << after.body;
  EXPECT_EQ(Get(service.BaseUrl() + "/healthz").status, 200);
  const std::string recovered = Get(service.BaseUrl() + "/metrics").body;
  const std::string counter = "\nglimbo_store_connection_failures_total ";
  const auto at = recovered.find(counter);
  ASSERT_NE(at, std::string::npos);
  EXPECT_GE(std::stoi(recovered.substr(at + counter.size())), 1) << "the outage is counted";
  EXPECT_EQ(Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "x"}})["nickname"], "After Outage");
}

TEST_P(MultiInstanceTest, InstancesStartingTogetherApplyEachMigrationOnce) {
  std::vector<std::future<std::unique_ptr<ServiceProcess>>> starting;
  for (int i = 0; i < 3; ++i) {
    starting.push_back(std::async(std::launch::async, [this, log = NewLogFile()] {
      return std::make_unique<ServiceProcess>(ServiceProcess::Options{ServiceArguments(), log});
    }));
  }
  std::vector<std::unique_ptr<ServiceProcess>> instances;
  for (auto& instance : starting) instances.push_back(instance.get());
  const auto applied = OpenStoreDatabase()->Exec("SELECT COUNT(*), MAX(number) FROM schema_migrations");
  EXPECT_EQ(applied.front().Int(0), applied.front().Int(1)) << "each migration is applied once";
  for (auto& instance : instances) EXPECT_EQ(Get(instance->BaseUrl() + "/healthz").status, 200);
}

TEST_P(MultiInstanceTest, EachBotTurnIsPlayedOnceAndBotsOutliveAStoppedInstance) {
  const std::vector<std::string> quickBots = {"--bot-wait-seconds", "0.2", "--match-seconds", "4"};
  auto& a = StartService(quickBots);
  auto& b = StartService(quickBots);
  const std::vector<const ServiceProcess*> instances = {&a, &b};
  // The players search one after another, so each finds nobody and gets a bot.
  std::vector<std::pair<std::string, std::string>> matches;  // uid, gid
  for (int i = 0; i < 6; ++i) {
    const std::string uid = NewUid();
    const auto found = SearchQuickMatch(*instances[static_cast<std::size_t>(i % 2)], uid, 3000);
    ASSERT_TRUE(found["is_found"].get<bool>()) << found.dump();
    matches.emplace_back(uid, found["gid"]);
    Sync(a, uid, found["gid"]);
  }
  // The players poll through either instance until every match has ended.
  std::size_t round = 0;
  Eventually(
      [&] {
        bool running = false;
        for (std::size_t m = 0; m < matches.size(); ++m) {
          const auto& [uid, gid] = matches[m];
          running |= Sync(*instances[(m + round) % 2], uid, gid)["sync_data"]["result"] == -1;
        }
        ++round;
        return !running;
      },
      12s, 100ms);
  const auto store = OpenStoreDatabase();
  EXPECT_EQ(store->Exec("SELECT COUNT(*) FROM matches WHERE status = 0").front().Int(0), 0);
  EXPECT_EQ(CountRows("bot_turns"), 0);
  const std::int64_t botGuesses =
      store->Exec("SELECT COUNT(*) FROM guesses g JOIN matches m ON m.gid = g.gid WHERE g.player = m.bot_player")
          .front()
          .Int(0);
  EXPECT_GE(botGuesses, 6);
  // Every turn was claimed by one instance and played once: the guesses each instance says
  // it played add up to those in the store, and both took their share.
  const double byA = Metric(a, "glimbo_bot_guesses_total");
  const double byB = Metric(b, "glimbo_bot_guesses_total");
  EXPECT_EQ(byA + byB, static_cast<double>(botGuesses));
  EXPECT_GT(byA, 0);
  EXPECT_GT(byB, 0);
  EXPECT_EQ(Metric(a, "glimbo_bot_matches_started_total") + Metric(b, "glimbo_bot_matches_started_total"), 6);

  // A bot match made through an instance that then dies is played on by the other.
  const std::string uid = NewUid();
  const auto found = SearchQuickMatch(a, uid, 3000);
  ASSERT_TRUE(found["is_found"].get<bool>());
  const std::string gid = found["gid"];
  a.Kill();
  const std::size_t guessesAtKill = store->Exec("SELECT COUNT(*) FROM guesses WHERE gid = $1", {gid}).front().Int(0);
  nlohmann::ordered_json state;
  Eventually(
      [&] {
        state = Sync(b, uid, gid)["sync_data"];
        return state["result"] != -1;
      },
      8s, 100ms);
  EXPECT_NE(state["result"], -1) << state.dump();
  const std::string guesses = state["opponent_guesses"];
  EXPECT_GT(guesses.empty() ? 0 : std::count(guesses.begin(), guesses.end(), ',') + 1,
            static_cast<std::ptrdiff_t>(guessesAtKill))
      << "the bot went on guessing after the instance that made its match was gone";
}

INSTANTIATE_TEST_SUITE_P(Backends, MultiInstanceTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

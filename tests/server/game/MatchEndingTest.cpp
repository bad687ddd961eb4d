// A room match of two players played to each of its endings. The fixture's English match
// list holds the single answer "crane".
#include <chrono>
#include <thread>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

TEST_P(ServiceTest, AGuessThatFindsTheAnswerWinsTheMatch) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);

  auto running = Sync(service, a, gid)["sync_data"];
  EXPECT_EQ(running["result"], -1);
  EXPECT_EQ(running["answer"], "") << "the answer stays hidden while the match runs";

  auto first = Submit(service, a, gid, "apple");
  EXPECT_TRUE(first["succeed"].get<bool>());
  EXPECT_TRUE(first["word_exists"].get<bool>());
  EXPECT_EQ(first["sync_data"]["player_guesses"], "apple");
  EXPECT_EQ(first["sync_data"]["player_results"], "10002");

  auto notAWord = Submit(service, b, gid, "zzzzz");
  EXPECT_TRUE(notAWord["succeed"].get<bool>());
  EXPECT_FALSE(notAWord["word_exists"].get<bool>());
  EXPECT_EQ(notAWord["sync_data"]["player_guesses"], "") << "a non-word does not count";
  Submit(service, b, gid, "slate");

  // The service lower-cases the guess with the language's rules.
  auto winning = Submit(service, a, gid, "CRANE")["sync_data"];
  EXPECT_EQ(winning["result"], 1);
  EXPECT_TRUE(winning["win"].get<bool>());
  EXPECT_EQ(winning["result_reason"], "correct_answer");
  EXPECT_EQ(winning["answer"], "crane");
  EXPECT_EQ(winning["player_guesses"], "apple,crane");
  EXPECT_EQ(winning["player_results"], "10002,22222");

  auto loser = Sync(service, b, gid)["sync_data"];
  EXPECT_EQ(loser["result"], 1);
  EXPECT_FALSE(loser["win"].get<bool>());
  EXPECT_EQ(loser["opponent_guesses"], "apple,crane");
  EXPECT_EQ(loser["opponent_results"], "10002,22222");
  EXPECT_EQ(loser["player_guesses"], "slate");

  auto late = Submit(service, b, gid, "crane");
  EXPECT_FALSE(late["succeed"].get<bool>()) << "an ended match takes no guess";
  EXPECT_EQ(late["sync_data"]["player_guesses"], "slate");

  auto versus = Call(service, "get_versus_stats.php", {{"uid", b}, {"gid", gid}, {"lang", "English"}})["data"];
  EXPECT_EQ(versus, (nlohmann::ordered_json{{"win", 0}, {"tie", 0}, {"lose", 1}}));
  auto totals = Call(service, "get_multiplayer_stats.php", {{"uid", a}, {"lang", "English"}})["data"];
  EXPECT_EQ(totals, (nlohmann::ordered_json{{"win", 1}, {"tie", 0}, {"lose", 0}}));
  auto history = Call(service, "get_latest_matches.php", {{"uid", b}, {"lang", "English"}})["data"];
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["opponent_nickname"], "First Player");
  EXPECT_EQ(history[0]["result"], -1);
  // One record of every match, whatever language the player asks in.
  auto askedInGerman = Call(service, "get_multiplayer_stats.php", {{"uid", a}, {"lang", "German"}})["data"];
  EXPECT_EQ(askedInGerman, totals);
  const std::string turkishGid = StartRoomMatch(service, a, b, "Turkish");
  Submit(service, b, turkishGid, "KIYAK", "Turkish");
  auto both = Call(service, "get_multiplayer_stats.php", {{"uid", a}, {"lang", "English"}})["data"];
  EXPECT_EQ(both, (nlohmann::ordered_json{{"win", 1}, {"tie", 0}, {"lose", 1}}));
  EXPECT_EQ(Call(service, "get_latest_matches.php", {{"uid", b}, {"lang", "German"}})["data"].size(), 2u);
  auto versusBoth = Call(service, "get_versus_stats.php", {{"uid", b}, {"gid", gid}, {"lang", "English"}})["data"];
  EXPECT_EQ(versusBoth, (nlohmann::ordered_json{{"win", 1}, {"tie", 0}, {"lose", 1}}));
}

TEST_P(ServiceTest, TurkishGuessesAreLowerCasedWithTurkishRules) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b, "Turkish");
  // The typed I is the dotless ı in Turkish: KIYAK is kıyak, the fixture's answer.
  auto answer = Submit(service, a, gid, "KIYAK", "Turkish");
  EXPECT_TRUE(answer["word_exists"].get<bool>());
  EXPECT_EQ(answer["sync_data"]["result_reason"], "correct_answer");
  EXPECT_EQ(answer["sync_data"]["answer"], "kıyak");
}

TEST_P(ServiceTest, APlayerOutOfGuessesLosesTheMatch) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  for (const char* word : {"apple", "berry", "cargo", "delta", "eagle"}) {
    EXPECT_EQ(Submit(service, a, gid, word)["sync_data"]["result"], -1);
  }
  auto sixth = Submit(service, a, gid, "fable")["sync_data"];
  EXPECT_EQ(sixth["result"], 1);
  EXPECT_FALSE(sixth["win"].get<bool>());
  EXPECT_EQ(sixth["result_reason"], "out_of_guess");
  EXPECT_EQ(sixth["answer"], "crane");
  auto other = Sync(service, b, gid)["sync_data"];
  EXPECT_TRUE(other["win"].get<bool>());
  EXPECT_EQ(other["opponent_guesses"], "apple,berry,cargo,delta,eagle,fable");
}

TEST_P(ServiceTest, AMatchWhoseTimeIsUpIsADraw) {
  auto& service = StartService({"--match-seconds", "2"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Submit(service, a, gid, "apple");
  EXPECT_EQ(Sync(service, b, gid)["sync_data"]["result"], -1);
  clock_->Advance(2200ms);

  auto ended = Sync(service, a, gid)["sync_data"];
  EXPECT_EQ(ended["result"], 0);
  EXPECT_EQ(ended["result_reason"], "out_of_time");
  EXPECT_EQ(ended["answer"], "crane");
  EXPECT_FALSE(Submit(service, b, gid, "crane")["succeed"].get<bool>()) << "no guess after the time is up";
  auto history = Call(service, "get_latest_matches.php", {{"uid", b}, {"lang", "English"}})["data"];
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["result"], 0);
}

TEST_P(ServiceTest, APlayerWhoStopsPollingLosesByDisconnection) {
  auto& service = StartService({"--silence-seconds", "1.5"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Sync(service, b, gid);
  // Only the first player keeps polling.
  for (int i = 0; i < 10; ++i) {
    Sync(service, a, gid);
    clock_->Advance(200ms);
  }
  auto winner = Sync(service, a, gid)["sync_data"];
  EXPECT_EQ(winner["result"], 1);
  EXPECT_TRUE(winner["win"].get<bool>());
  EXPECT_EQ(winner["result_reason"], "disconnected");
  auto silent = Sync(service, b, gid)["sync_data"];
  EXPECT_FALSE(silent["win"].get<bool>());
  EXPECT_EQ(silent["result_reason"], "disconnected");
}

TEST_P(ServiceTest, APlayerWhoLeavesLosesAtOnceAndTheOpponentIsToldSo) {
  auto& service = StartService({"--silence-seconds", "60"});
  const std::string a = NewUid(), b = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Sync(service, b, gid);
  Submit(service, b, gid, "apple");
  auto leaver =
      Call(service, "game_sync.php", {{"lang", "English"}, {"uid", b}, {"gid", gid}, {"leave", "1"}})["sync_data"];
  EXPECT_EQ(leaver["result"], 1);
  EXPECT_FALSE(leaver["win"].get<bool>());
  // Told as the silence it stands for, so every game shows it.
  EXPECT_EQ(leaver["result_reason"], "disconnected");
  EXPECT_TRUE(leaver["left"].get<bool>());
  auto winner = Sync(service, a, gid)["sync_data"];
  EXPECT_TRUE(winner["win"].get<bool>());
  EXPECT_EQ(winner["result_reason"], "disconnected");
  EXPECT_TRUE(winner["left"].get<bool>());
  EXPECT_EQ(winner["opponent_guesses"], "apple");

  // A leave after the end changes nothing; a poll without one says nothing of leaving.
  auto late = Call(service, "game_sync.php", {{"lang", "English"}, {"uid", a}, {"gid", gid}, {"leave", "1"}});
  EXPECT_TRUE(late["sync_data"]["win"].get<bool>());
  auto totals = Call(service, "get_multiplayer_stats.php", {{"uid", b}, {"lang", "English"}})["data"];
  EXPECT_EQ(totals, (nlohmann::ordered_json{{"win", 0}, {"tie", 0}, {"lose", 1}}));
  const std::string c = NewUid(), d = NewUid();
  EXPECT_FALSE(Sync(service, c, StartRoomMatch(service, c, d))["sync_data"].contains("left"));
}

TEST_P(ServiceTest, AnUnwatchedMatchIsSettledWithoutAnyPoll) {
  auto& service = StartService({"--match-seconds", "0.5", "--silence-seconds", "10"});
  const std::string a = NewUid(), b = NewUid();
  StartRoomMatch(service, a, b);
  clock_->Advance(1000ms);
  // Nobody polled the match, yet the sweep puts its end in the statistics.
  nlohmann::ordered_json totals;
  EXPECT_TRUE(Eventually([&] {
    totals = Call(service, "get_multiplayer_stats.php", {{"uid", a}, {"lang", "English"}})["data"];
    return totals["tie"] == 1;
  })) << totals.dump();
  // The time moved on passed with the service listening: no outage was added to the match.
  EXPECT_EQ(OpenStoreDatabase()->Exec("SELECT added_ms FROM matches").front().Int(0), 0);
}

}  // namespace
}  // namespace glimbo::service::testing

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

// While the service or its store is down nobody can be heard, so nobody has gone silent:
// the match goes on afterwards, longer by the outage.
TEST_P(ServiceTest, AnOutageOfTheServiceOrItsStoreDecidesNoMatch) {
  const std::vector<std::string> timings = {"--match-seconds", "3", "--silence-seconds", "1.5"};
  struct Outage {
    const char* what;
    bool storeOnly;
  };
  std::vector<Outage> outages = {{"the service restarted", false}};
  if (GetParam() == Backend::Postgres) outages.push_back({"the store halted", true});
  for (const Outage& outage : outages) {
    SCOPED_TRACE(outage.what);
    ServiceProcess* service = &StartService(timings);
    const std::string a = NewUid(), b = NewUid();
    const std::string gid = StartRoomMatch(*service, a, b);
    Sync(*service, a, gid);
    Sync(*service, b, gid);
    if (outage.storeOnly) {
      // The store is away for real: the service finds it gone, and the time passes meanwhile.
      cluster_->Halt();
      std::this_thread::sleep_for(2s);
      cluster_->Resume();
    } else {
      service->Stop();
      clock_->Advance(2s);
      service = &StartService(timings);
    }
    // The first polls after a store outage may still find it away, as the game's polls would.
    HttpAnswer first;
    Eventually(
        [&] {
          first = Send(*service, "game_sync.php", {{"lang", "English"}, {"uid", a}, {"gid", gid}});
          return first.status == 200;
        },
        3s, 100ms);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(nlohmann::json::parse(first.body)["sync_data"]["result"], -1) << first.body;
    // Past the silence time and past the match's first end, the match still runs, for both.
    for (int poll = 0; poll < 6; ++poll) {
      EXPECT_EQ(Sync(*service, poll % 2 ? b : a, gid)["sync_data"]["result"], -1) << "poll " << poll;
      clock_->Advance(200ms);
    }
    EXPECT_EQ(Call(*service, "get_multiplayer_stats.php", {{"uid", a}, {"lang", "English"}})["data"],
              (nlohmann::ordered_json{{"win", 0}, {"tie", 0}, {"lose", 0}}));
    service->Stop();
  }
}

}  // namespace
}  // namespace glimbo::service::testing

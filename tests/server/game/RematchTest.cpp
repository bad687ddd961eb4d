// After a room match its two players may play again: both offer from the result and meet in a
// new match of the room's language at once; a player who leaves, or an offer left unanswered
// for 30 seconds, ends it for both.
#include <chrono>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

class RematchTest : public ServiceTest {
 protected:
  // A room match of a and b in `language`, over because b left it.
  std::string FinishedRoomMatch(const ServiceProcess& service, const std::string& language = "English") {
    const std::string gid = StartRoomMatch(service, a, b, language);
    Call(service, "game_sync.php", {{"lang", language}, {"uid", b}, {"gid", gid}, {"leave", "1"}});
    return gid;
  }
  // A rematch poll: "offer" presses play again, "leave" leaves the result, "look" only asks.
  static nlohmann::ordered_json Rematch(const ServiceProcess& service, const std::string& uid, const std::string& gid,
                                        const std::string& intent, const std::string& language = "English") {
    return Call(service, "rematch.php",
                {{"lang", language},
                 {"uid", uid},
                 {"gid", gid},
                 {"is_searching", intent == "offer" ? "1" : "0"},
                 {"leave", intent == "leave" ? "1" : "0"}});
  }

  const std::string a = NewUid(), b = NewUid();
};

TEST_P(RematchTest, BothOffersMakeOneNewMatchOfTheRoomsLanguageForBoth) {
  auto& service = StartService();
  const std::string gid = FinishedRoomMatch(service, "Turkish");
  EXPECT_EQ(Rematch(service, a, gid, "look", "Turkish")["state"], "open");
  EXPECT_EQ(Rematch(service, b, gid, "offer", "Turkish")["state"], "waiting");
  EXPECT_EQ(Rematch(service, a, gid, "look", "Turkish")["state"], "offered");

  const auto started = Rematch(service, a, gid, "offer", "Turkish");
  EXPECT_EQ(started["state"], "started");
  const auto match = started["match"];
  EXPECT_TRUE(match["is_found"].get<bool>());
  EXPECT_EQ(match["language"], "Turkish");
  EXPECT_EQ(match["opponent_nickname"], "Second Player");
  EXPECT_GT(match["match_seconds"].get<double>(), 0);
  // The other side learns of it at its next poll, whatever it asks; pressing again makes none.
  const auto told = Rematch(service, b, gid, "offer", "Turkish");
  EXPECT_EQ(told["state"], "started");
  EXPECT_EQ(told["match"]["gid"], match["gid"]);
  EXPECT_EQ(told["match"]["opponent_nickname"], "First Player");
  EXPECT_EQ(CountRows("matches"), 2);

  // The new match runs for both, and is a room match that can be played again in its turn.
  const std::string next = match["gid"].get<std::string>();
  EXPECT_EQ(Sync(service, a, next, "Turkish")["sync_data"]["result"], -1);
  Call(service, "game_sync.php", {{"lang", "Turkish"}, {"uid", a}, {"gid", next}, {"leave", "1"}});
  EXPECT_EQ(Rematch(service, b, next, "offer", "Turkish")["state"], "waiting");
}

TEST_P(RematchTest, APlayerWhoLeavesTheResultEndsTheOfferForBoth) {
  auto& service = StartService();
  const std::string gid = FinishedRoomMatch(service);
  Rematch(service, a, gid, "offer");
  EXPECT_EQ(Rematch(service, b, gid, "leave")["state"], "expired");
  EXPECT_EQ(Rematch(service, a, gid, "look")["state"], "left");
  // Coming back changes nothing.
  EXPECT_EQ(Rematch(service, b, gid, "offer")["state"], "expired");
  EXPECT_EQ(CountRows("matches"), 1);
}

TEST_P(RematchTest, AnOfferUnansweredForThirtySecondsEndsAndAPlayerInAnotherMatchHasLeft) {
  auto& service = StartService();
  const std::string gid = FinishedRoomMatch(service);
  Rematch(service, a, gid, "offer");
  clock_->Advance(29s);
  EXPECT_EQ(Rematch(service, b, gid, "look")["state"], "offered");
  clock_->Advance(2s);
  EXPECT_EQ(Rematch(service, a, gid, "look")["state"], "expired");
  EXPECT_EQ(Rematch(service, b, gid, "offer")["state"], "expired");
  EXPECT_EQ(CountRows("matches"), 1);

  // b has gone on to play c: its offer for its match with a is over before anyone presses.
  const std::string again = FinishedRoomMatch(service);
  const std::string c = NewUid();
  StartRoomMatch(service, c, b);
  EXPECT_EQ(Rematch(service, a, again, "offer")["state"], "left");
}

// Only the two players of a finished room match may play it again.
TEST_P(RematchTest, NoRematchOfARunningMatchAQuickMatchOrByAStranger) {
  auto& service = StartService({"--bot-wait-seconds", "0"});
  const std::string c = NewUid(), d = NewUid(), e = NewUid();
  const std::string running = StartRoomMatch(service, e, NewUid());
  SearchQuickMatch(service, c, 0);
  const std::string quick = SearchQuickMatch(service, d, 2000)["gid"].get<std::string>();
  Call(service, "game_sync.php", {{"lang", "English"}, {"uid", d}, {"gid", quick}, {"leave", "1"}});
  const std::string ended = FinishedRoomMatch(service);
  const struct {
    const char* what;
    std::string uid;
    std::string gid;
  } cases[] = {
      {"a running room match", e, running},
      {"a finished quick match", c, quick},
      {"a stranger to the match", NewUid(), ended},
      {"a match that never was", a, std::string(32, 'a')},
  };
  for (const auto& rematch : cases) {
    const HttpAnswer answer =
        Send(service, "rematch.php",
             {{"lang", "English"}, {"uid", rematch.uid}, {"gid", rematch.gid}, {"is_searching", "1"}, {"leave", "0"}});
    EXPECT_EQ(answer.status, 404) << rematch.what;
  }
  EXPECT_EQ(CountRows("rematches"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, RematchTest, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

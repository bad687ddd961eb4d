// The game endpoints' rate per client address, at its defaults: a player never meets it, a
// client that floods is refused once its burst is spent, and the players next to it are not.
#include <chrono>

#include "tests/support/RawConnection.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// The rate is the same on both stores.
class GameRateTest : public ServiceTest {
 protected:
  static int Status(const std::string& answer) { return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0; }
};

TEST_P(GameRateTest, AFloodFromOneAddressIsRefusedAndThePlayersBesideItAreNot) {
  auto& service = StartService();
  const std::string uid = NewUid();
  // A minute of a player's lobby polls, all at once, stays within the burst.
  RawConnection player(service.Port(), "127.0.0.3");
  for (int i = 0; i < 60; ++i) {
    player.SendForm("/pemble-app-v2/lobby_sync.php",
                    {{"lang", "English"}, {"uid", uid}, {"room_id", "_"}, {"auto_match", "0"}, {"is_searching", "0"}});
    ASSERT_EQ(Status(player.ReadAnswer()), 200) << "poll " << i + 1;
  }

  // The flood asks what costs the service least, so that it outruns the refill however busy
  // the machine: requests that each waited for a store write would be refilled as fast as
  // they were answered.
  RawConnection flood(service.Port(), "127.0.0.2");
  const std::string flooder = NewUid();
  constexpr int kFlood = 400;
  int served = 0, refused = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < kFlood; ++i) {
    flood.SendForm("/pemble-app-v2/server_check.php", {{"lang", "English"}, {"app_version", "7"}});
    const std::string answer = flood.ReadAnswer();
    if (Status(answer) == 200) ++served;
    if (Status(answer) == 429 && answer.find("\"too_many_requests\"") != std::string::npos) ++refused;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(served + refused, kFlood);
  EXPECT_GE(served, 100) << "the burst";
  EXPECT_LE(served, 100 + 20 * seconds + 1) << "then twenty a second, over " << seconds << " s";
  // A poll that memory would answer is metered too. The bucket refills one request every
  // 50 ms, which a busy machine may let pass before the next poll: a run of them meets the limit.
  int pollsRefused = 0;
  for (int i = 0; i < 30; ++i) {
    flood.SendForm("/pemble-app-v2/game_sync.php", {{"lang", "English"}, {"uid", flooder}, {"gid", "1"}});
    if (Status(flood.ReadAnswer()) == 429) ++pollsRefused;
  }
  EXPECT_GT(pollsRefused, 0);

  player.SendForm("/pemble-app-v2/server_check.php", {{"lang", "English"}, {"app_version", "7"}});
  EXPECT_EQ(Status(player.ReadAnswer()), 200);
  EXPECT_EQ(Metric(service, R"(glimbo_requests_total{endpoint="server_check.php",status="429"})"), refused);
}

INSTANTIATE_TEST_SUITE_P(Backends, GameRateTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

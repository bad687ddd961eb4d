// The example load balancer (packaging/nginx/glimbo-balancer.conf): two instances on one
// PostgreSQL database behind nginx, a match that goes on when one of them is stopped
// half-way through it, and how long the example proxies wait for an instance's answer.
#include <fstream>
#include <regex>
#include <sstream>

#include "server/config/ServiceSettings.h"
#include "tests/support/NginxProcess.h"
#include "tests/support/PrometheusText.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

class BalancerTest : public ServiceTest {
 protected:
  // Every request goes through the balancer and must be answered, also while an instance stops.
  nlohmann::json Through(const NginxProcess& balancer, const std::string& endpoint, const FormList& fields) {
    const HttpAnswer answer = PostForm(balancer.GameUrl() + endpoint, fields);
    EXPECT_EQ(answer.status, 200) << endpoint << ": " << answer.body << answer.error << "\n" << balancer.ErrorLog();
    const auto parsed = nlohmann::json::parse(answer.body, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
  }

  static double Answered(const ServiceProcess& instance, const std::string& endpoint) {
    return PrometheusText(Get(instance.BaseUrl() + "/metrics").body)
        .Value("glimbo_requests_total{endpoint=\"" + endpoint + "\",status=\"200\"}");
  }
};

TEST_P(BalancerTest, AMatchThroughTheBalancerOutlivesAStoppedInstance) {
  // As server/README.md sets them up: nginx passes each player's address on.
  auto& stopped = StartService({"--trusted-proxies", "127.0.0.1"});
  auto& staying = StartService({"--trusted-proxies", "127.0.0.1"});
  const NginxProcess balancer(folder_ / "nginx", {stopped.Port(), staying.Port()});
  const std::string first = NewUid(), second = NewUid();
  Through(balancer, "set_nickname.php", {{"uid", first}, {"nickname", "First Player"}});
  Through(balancer, "set_nickname.php", {{"uid", second}, {"nickname", "Second Player"}});
  auto poll = [&](const std::string& uid) {
    return Through(
        balancer, "lobby_sync.php",
        {{"lang", "English"}, {"uid", uid}, {"room_id", "Bal4nc"}, {"auto_match", "0"}, {"is_searching", "1"}});
  };
  auto sync = [&](const std::string& uid, const std::string& gid) {
    return Through(balancer, "game_sync.php", {{"lang", "English"}, {"uid", uid}, {"gid", gid}})["sync_data"];
  };
  auto guess = [&](const std::string& uid, const std::string& gid, const std::string& word) {
    return Through(balancer, "submit_word.php", {{"lang", "English"}, {"uid", uid}, {"gid", gid}, {"word", word}});
  };
  poll(first);
  const std::string gid = poll(second)["gid"];
  ASSERT_EQ(poll(first)["gid"], gid);
  for (const auto& [uid, word] : {std::pair{first, "apple"}, std::pair{second, "slate"}}) {
    sync(uid, gid);
    EXPECT_TRUE(guess(uid, gid, word)["succeed"].get<bool>());
  }
  EXPECT_GT(Answered(stopped, "game_sync.php") + Answered(stopped, "submit_word.php"), 0) << "both instances served";
  EXPECT_GT(Answered(staying, "game_sync.php") + Answered(staying, "submit_word.php"), 0);

  EXPECT_EQ(stopped.Stop(), 0);
  EXPECT_EQ(sync(first, gid)["player_guesses"], "apple");
  EXPECT_EQ(sync(second, gid)["opponent_guesses"], "apple");
  EXPECT_TRUE(guess(second, gid, "berry")["succeed"].get<bool>());
  const auto end = guess(first, gid, "crane")["sync_data"];
  EXPECT_EQ(end["result"], 1);
  EXPECT_TRUE(end["win"].get<bool>());
  EXPECT_EQ(end["result_reason"], "correct_answer");
  const auto loser = sync(second, gid);
  EXPECT_EQ(loser["player_guesses"], "slate,berry") << "no guess counted twice";
  EXPECT_EQ(loser["opponent_guesses"], "apple,crane");
  EXPECT_FALSE(loser["win"].get<bool>());
}

TEST_P(BalancerTest, TheBalancerAnswersForItsHealthAndKeepsTheInstancesMetricsToItself) {
  auto& first = StartService({"--trusted-proxies", "127.0.0.1"});
  auto& second = StartService({"--trusted-proxies", "127.0.0.1"});
  const NginxProcess balancer(folder_ / "nginx", {first.Port(), second.Port()});
  EXPECT_EQ(Get(balancer.BaseUrl() + "/livez").status, 200);
  const HttpAnswer ready = Get(balancer.BaseUrl() + "/healthz");
  EXPECT_EQ(ready.status, 200);
  EXPECT_NE(ready.body.find("\"store_up\":true"), std::string::npos) << ready.body;
  EXPECT_EQ(Get(balancer.BaseUrl() + "/metrics").status, 403);
  EXPECT_EQ(Get(first.BaseUrl() + "/metrics").status, 200) << "on the instance's own address";
}

// An instance may count a guess up to twice its store time limit after the guess arrived (one
// limit to make it, one to look up a commit whose connection was lost): a proxy that gave up
// sooner would answer 504 for a guess that counted.
TEST(BalancerWaitTest, TheExampleProxiesWaitLongerThanAnInstanceMayStillCountAGuess) {
  const double counted = 2 * ServiceSettings{}.storeTimeoutSeconds + 2;  // and a margin
  const std::regex readTimeout(R"(proxy_read_timeout\s+(\d+)s;)");
  for (const char* conf : {"glimbo-balancer.conf", "glimbo-web.conf"}) {
    std::ifstream file(std::filesystem::path(GLIMBO_SOURCE_ROOT) / "packaging" / "nginx" / conf);
    std::stringstream text;
    text << file.rdbuf();
    const std::string site = text.str();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(site, found, readTimeout)) << conf;
    EXPECT_GT(std::stod(found[1]), counted) << conf;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, BalancerTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

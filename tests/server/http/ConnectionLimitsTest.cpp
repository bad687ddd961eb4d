// Requests the service cannot read, more connections than it has descriptors for, and
// crowds of connections from one address or of silent ones: each gets an answer, waits its
// turn or is refused, and the service goes on serving everyone else.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/support/Eventually.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;
using glimbo::testing::Eventually;

int OpenSocket() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const timeval limit{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  return fd;
}

// Sends the bytes as they are and reads the answer until the service closes the connection.
// Sending stops early when the service has closed its side meanwhile.
std::string Exchange(int port, const std::string& request) {
  const int fd = OpenSocket();
  const sockaddr_in address = glimbo::testing::LoopbackAddress(port);
  std::string answer;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    for (std::size_t sent = 0; sent < request.size();) {
      const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    char buffer[4096];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return answer;
}

TEST_P(ServiceTest, RequestsBeyondTheLimitsAreAnsweredBeforeTheConnectionCloses) {
  auto& service = StartService();
  std::string manyFields, bulkyFields;
  for (int i = 0; i < 300; ++i) manyFields += "X-Field-" + std::to_string(i) + ": v\r\n";
  for (int i = 0; i < 90; ++i) bulkyFields += "X-Bulk-" + std::to_string(i) + ": " + std::string(400, 'b') + "\r\n";
  struct Case {
    const char* what;
    std::string request;
    int status;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"a 20 KB URL", "GET /" + std::string(20'000, 'u') + " HTTP/1.1\r\nHost: glimbo\r\n\r\n", 414, "url_too_long"},
      {"a 20 KB header", "GET /healthz HTTP/1.1\r\nHost: glimbo\r\nX-Big: " + std::string(20'000, 'h') + "\r\n\r\n",
       431, "headers_too_large"},
      {"300 header fields", "GET /healthz HTTP/1.1\r\nHost: glimbo\r\n" + manyFields + "\r\n", 431,
       "headers_too_large"},
      {"a 36 KB header block", "GET /healthz HTTP/1.1\r\nHost: glimbo\r\n" + bulkyFields + "\r\n", 431,
       "headers_too_large"},
      {"a 5 MB body",
       "POST /pemble-app/analytics/events.php HTTP/1.1\r\nHost: glimbo\r\nContent-Length: 5000000\r\n\r\n" +
           std::string(200'000, '['),
       413, "body_too_large"},
      {"not HTTP at all", "HELLO THERE\r\n\r\n", 400, "bad_request"},
  };
  for (const Case& test : cases) {
    const std::string answer = Exchange(service.Port(), test.request);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 " + std::to_string(test.status)) << test.what << ": " << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << test.what;
    const auto body =
        nlohmann::json::parse(answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4)), nullptr, false);
    EXPECT_EQ(body.is_object() ? body["error"] : nlohmann::json(), test.error) << test.what << ": " << answer;
  }
  EXPECT_EQ(Get(service.BaseUrl() + "/healthz").status, 200);
}

TEST_P(ServiceTest, AFloodOfConnectionsPastTheDescriptorLimitLeavesTheServiceServing) {
  constexpr int kDescriptors = 128;
  const std::string limit = "--nofile=" + std::to_string(kDescriptors) + ":" + std::to_string(kDescriptors);
  struct Lowering {
    const char* what;
    bool beforeStart;  // the service then holds fewer connections than it has descriptors
  };
  for (const Lowering lowering :
       {Lowering{"limit lowered while running", false}, Lowering{"limit low from the start", true}}) {
    SCOPED_TRACE(lowering.what);
    // The flood comes from one address, which alone would be refused far sooner.
    auto& service = StartService(
        {"--max-connections-per-address", "100000"},
        lowering.beforeStart ? std::vector<std::string>{"prlimit", limit, "--"} : std::vector<std::string>{});
    if (!lowering.beforeStart) {
      ASSERT_EQ(std::system(("prlimit --pid " + std::to_string(service.Pid()) + " " + limit).c_str()), 0);
    }
    const sockaddr_in address = glimbo::testing::LoopbackAddress(service.Port());
    std::vector<int> flood;
    auto openMore = [&](int count) {
      for (int i = 0; i < count; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        flood.push_back(fd);
      }
    };
    openMore(kDescriptors / 2);
    EXPECT_EQ(Get(service.BaseUrl() + "/healthz").status, 200) << "while " << flood.size() << " connections are held";
    openMore(3 * kDescriptors);
    std::this_thread::sleep_for(300ms);  // the service takes in what it can
    for (const int fd : flood) close(fd);
    // A store connection that could not be opened meanwhile has the store counted as away
    // until the service's next use of it, a beat later.
    EXPECT_TRUE(Eventually([&] { return Get(service.BaseUrl() + "/healthz").status == 200; }))
        << "after a flood of " << flood.size();
    EXPECT_EQ(Call(service, "server_check.php", {{"lang", "English"}, {"app_version", "7"}})["can_play"], true);
    // The next lowering starts its own instance, and a SQLite store has one writer.
    service.Stop();
  }
}

// How the connections are shared out does not depend on the store.
class ConnectionShareTest : public ServiceTest {
 protected:
  static bool Served(RawConnection& connection) {
    connection.SendGet("/healthz");
    return connection.ReadAnswer().substr(0, 12) == "HTTP/1.1 200";
  }
};

TEST_P(ConnectionShareTest, OneAddressHoldsNoMoreThanItsShareButATrustedProxyIsNotLimited) {
  auto& service =
      StartService({"--max-connections", "64", "--max-connections-per-address", "4", "--trusted-proxies", "127.0.0.4"});
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.2"));
    EXPECT_TRUE(Served(*held.back())) << "connection " << i + 1 << " of four";
  }
  RawConnection fifth(service.Port(), "127.0.0.2");
  EXPECT_TRUE(fifth.ClosedByService());
  EXPECT_EQ(Metric(service, "glimbo_connections_refused_total"), 1);
  RawConnection neighbour(service.Port(), "127.0.0.3");
  EXPECT_TRUE(Served(neighbour));
  std::vector<std::unique_ptr<RawConnection>> proxied;
  for (int i = 0; i < 8; ++i) {
    proxied.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.4"));
    EXPECT_TRUE(Served(*proxied.back())) << "the proxy's connection " << i + 1;
  }

  // Once one of the four is closed, the address may open another.
  held.pop_back();
  bool servedAgain = false;
  for (const auto until = std::chrono::steady_clock::now() + 5s;
       !servedAgain && std::chrono::steady_clock::now() < until;) {
    RawConnection again(service.Port(), "127.0.0.2");
    servedAgain = Served(again);
    if (servedAgain) held.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.2"));
  }
  EXPECT_TRUE(servedAgain);
}

// Sixteen connections at most: from fourteen on the service is crowded.
TEST_P(ConnectionShareTest, WhileCrowdedTheLongestIdleKeptAliveConnectionIsClosedFirst) {
  auto& service = StartService(
      {"--max-connections", "16", "--max-connections-per-address", "100", "--trusted-proxies", "127.0.0.4"});
  // A balancer's pooled connection, idle longer than any, carries many players: it stays.
  RawConnection balancer(service.Port(), "127.0.0.4");
  ASSERT_TRUE(Served(balancer));
  std::vector<std::unique_ptr<RawConnection>> keptAlive;
  for (int i = 0; i < 12; ++i) {
    keptAlive.push_back(std::make_unique<RawConnection>(service.Port()));
    ASSERT_TRUE(Served(*keptAlive.back()));
  }
  RawConnection fourteenth(service.Port());
  EXPECT_TRUE(keptAlive.front()->ClosedByService()) << "idle the longest";
  EXPECT_TRUE(Served(*keptAlive.back())) << "idle the shortest";
  EXPECT_TRUE(Served(fourteenth));
  EXPECT_TRUE(Served(balancer));
  EXPECT_GE(Metric(service, R"(glimbo_connections_cut_total{reason="idle_near_limit"})"), 1);
}

TEST_P(ConnectionShareTest, WhileCrowdedARequestThatDoesNotArriveIsAnswered408) {
  auto& service = StartService(
      {"--max-connections", "16", "--max-connections-per-address", "100", "--near-limit-request-seconds", "1"});
  // One begins a request and sends a byte of it now and then: its time counts from its
  // accept all the same.
  RawConnection trickle(service.Port());
  trickle.Send("GET /healthz HTTP/1.1\r\nHo");
  // Fifteen in all keep the service crowded: each silent one answered gives way to another.
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int i = 0; i < 14; ++i) silent.push_back(std::make_unique<RawConnection>(service.Port()));
  const auto expectTimedOut = [](RawConnection& connection) {
    const std::string answer = connection.ReadAnswer();
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 408") << answer;
    EXPECT_NE(answer.find("\"request_timeout\""), std::string::npos) << answer;
    EXPECT_TRUE(connection.ClosedByService());
  };
  int silentAnswered = 0;
  bool trickleAnswered = false;
  auto nextByte = std::chrono::steady_clock::now() + 300ms;
  for (const auto until = std::chrono::steady_clock::now() + 10s;
       (!trickleAnswered || silentAnswered == 0) && std::chrono::steady_clock::now() < until;) {
    if (!trickleAnswered && trickle.Readable(10)) {
      expectTimedOut(trickle);
      trickleAnswered = true;
    } else if (!trickleAnswered && std::chrono::steady_clock::now() >= nextByte) {
      trickle.Send("s");
      nextByte += 300ms;
    }
    for (auto& connection : silent) {
      if (!connection->Readable(10)) continue;
      expectTimedOut(*connection);
      connection = std::make_unique<RawConnection>(service.Port());
      ++silentAnswered;
    }
  }
  EXPECT_TRUE(trickleAnswered) << "a request sent a byte at a time buys no time";
  EXPECT_GE(silentAnswered, 1) << "a connection that sends nothing is answered too";
  EXPECT_GE(Metric(service, R"(glimbo_connections_cut_total{reason="request_timeout"})"), silentAnswered + 1);
  silent.clear();
  RawConnection newcomer(service.Port());
  EXPECT_TRUE(Served(newcomer));
}

INSTANTIATE_TEST_SUITE_P(Backends, ConnectionShareTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

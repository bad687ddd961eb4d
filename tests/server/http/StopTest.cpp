// A stop (SIGTERM) with kept-alive connections open, as a balancer's pool holds them:
// readiness says 503 first while the instance still serves, then the instance stops
// accepting; a request that still comes on a pooled connection is answered and told that the
// connection closes, an idle connection is closed only once it has waited longer than a
// balancer keeps one (so the balancer lets it go first), and the service then ends cleanly.
#include <signal.h>

#include "tests/support/LogFile.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

TEST_P(ServiceTest, AStopTurnsUnreadyThenAnswersWhatStillComesOnAKeptAliveConnectionAndClosesTheIdleOnes) {
  const std::filesystem::path logFile = NewLogFile();
  // The pooled connection is used after the unready time, idle for more than a second by
  // then; the stop's idle time is longer still.
  ServiceProcess service(
      {.arguments = ServiceArguments({"--stop-unready-seconds", "1.2", "--stop-idle-seconds", "2.5"}),
       .logFile = logFile});
  RawConnection prober(service.Port());
  RawConnection pooled(service.Port());
  RawConnection idle(service.Port());
  for (RawConnection* connection : {&prober, &pooled, &idle}) {
    connection->SendGet("/healthz");
    const std::string answer = connection->ReadAnswer();
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200") << answer;
    EXPECT_EQ(answer.find("Connection: close"), std::string::npos) << answer;
  }

  ASSERT_EQ(kill(service.Pid(), SIGTERM), 0);
  ASSERT_NE(AwaitLogLine(logFile, "service_stopping"), "");
  prober.SendGet("/healthz");
  const std::string unready = prober.ReadAnswer();
  EXPECT_EQ(unready.substr(0, 12), "HTTP/1.1 503") << unready;
  EXPECT_NE(unready.find("\"status\":\"stopping\""), std::string::npos) << unready;

  ASSERT_NE(AwaitLogLine(logFile, "service_draining"), "");
  pooled.SendForm("/pemble-app-v2/server_check.php", {{"lang", "English"}, {"app_version", "7"}});
  const std::string last = pooled.ReadAnswer();
  EXPECT_EQ(last.substr(0, 12), "HTTP/1.1 200") << last;
  EXPECT_NE(last.find("\"can_play\":true"), std::string::npos) << last;
  EXPECT_NE(last.find("Connection: close"), std::string::npos) << last;
  EXPECT_TRUE(pooled.ClosedByService()) << "after the answer that said so";
  EXPECT_TRUE(idle.ClosedByService());
  EXPECT_EQ(service.Stop(), 0);
}

}  // namespace
}  // namespace glimbo::service::testing

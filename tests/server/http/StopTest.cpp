// A stop (SIGTERM) with kept-alive connections open, as a balancer's pool holds them: a
// request that still comes is answered and told that the connection closes, an idle
// connection is closed without a word, and the service then ends cleanly.
#include <signal.h>

#include "tests/support/LogFile.h"
#include "tests/support/RawConnection.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

TEST_P(ServiceTest, AStopAnswersWhatStillComesOnAKeptAliveConnectionAndClosesTheIdleOnes) {
  const std::filesystem::path logFile = NewLogFile();
  ServiceProcess service({.arguments = ServiceArguments(), .logFile = logFile});
  RawConnection used(service.Port());
  RawConnection idle(service.Port());
  for (RawConnection* connection : {&used, &idle}) {
    connection->SendGet("/healthz");
    const std::string answer = connection->ReadAnswer();
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200") << answer;
    EXPECT_EQ(answer.find("Connection: close"), std::string::npos) << answer;
  }

  ASSERT_EQ(kill(service.Pid(), SIGTERM), 0);
  ASSERT_NE(AwaitLogLine(logFile, "service_stopping"), "");
  used.SendForm("/pemble-app-v2/server_check.php", {{"lang", "English"}, {"app_version", "7"}});
  const std::string last = used.ReadAnswer();
  EXPECT_EQ(last.substr(0, 12), "HTTP/1.1 200") << last;
  EXPECT_NE(last.find("\"can_play\":true"), std::string::npos) << last;
  EXPECT_NE(last.find("Connection: close"), std::string::npos) << last;
  EXPECT_TRUE(used.ClosedByService()) << "after the answer that said so";
  EXPECT_TRUE(idle.ClosedByService());
  EXPECT_EQ(service.Stop(), 0);
}

}  // namespace
}  // namespace glimbo::service::testing

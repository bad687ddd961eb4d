// What the connection table tells a kept-alive connection at its check while the service
// stops: it waits while a balancer may still send on it, for the stop's idle time from its
// last answer, and a request on its way is always read and answered.
#include "server/http/ConnectionTable.h"

#include <gtest/gtest.h>

namespace glimbo::service {
namespace {

using namespace std::chrono_literals;
using Verdict = ConnectionTable::Verdict;

struct StopCase {
  const char* name;
  bool stopping;
  ConnectionTable::Clock::duration stopIdleTime;
  bool requestBegun;
  Verdict expected;
};

TEST(ConnectionTableTest, AKeptAliveConnectionAtAStopWaitsForTheStopsIdleTime) {
  const restinio::endpoint_t peer{restinio::asio_ns::ip::make_address("192.0.2.7"), 40000};
  for (const StopCase& c : std::initializer_list<StopCase>{
           {"not stopping: the minute of keep-alive", false, 0s, false, Verdict::Wait},
           {"stopping, idle time past", true, 0s, false, Verdict::Close},
           {"stopping, the balancer may still use it", true, 1h, false, Verdict::Wait},
           {"stopping, a request on its way", true, 0s, true, Verdict::Wait},
       }) {
    Metrics metrics;
    ConnectionTable::Limits limits;
    limits.stopIdleTime = c.stopIdleTime;
    ConnectionTable table(limits, metrics);
    table.Opened(peer, 1, {});
    table.Waiting(peer);  // fresh
    table.Busy(peer);
    table.Waiting(peer);  // idle after its first answer
    if (c.stopping) table.StartStopping();
    EXPECT_EQ(table.Check(peer, c.requestBegun), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace glimbo::service

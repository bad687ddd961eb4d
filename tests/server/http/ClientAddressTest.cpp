// Which address a request counts for, behind no proxy, one or several.
#include <gtest/gtest.h>

#include "server/http/ClientAddress.h"

namespace glimbo::service {
namespace {

TEST(ClientAddressTest, TheLastAddressNoTrustedProxyWroteIsTheClient) {
  const std::set<std::string> trusted = {"10.0.0.1", "10.0.0.2"};
  struct Case {
    const char* what;
    const char* peer;
    const char* forwardedFor;
    const char* client;
  };
  const std::vector<Case> cases = {
      {"no proxy", "198.51.100.7", "", "198.51.100.7"},
      {"a stranger's header counts for nothing", "198.51.100.7", "203.0.113.9", "198.51.100.7"},
      {"one proxy", "10.0.0.1", "198.51.100.7", "198.51.100.7"},
      {"what the client claimed before the proxy's entry", "10.0.0.1", "203.0.113.9, 198.51.100.7", "198.51.100.7"},
      {"two proxies", "10.0.0.1", "203.0.113.9,198.51.100.7, 10.0.0.2", "198.51.100.7"},
      {"a proxy that named nobody", "10.0.0.1", "", "10.0.0.1"},
      {"an empty entry", "10.0.0.1", "198.51.100.7, ", "10.0.0.1"},
      {"only proxies", "10.0.0.1", "10.0.0.2", "10.0.0.2"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ClientAddress(test.peer, test.forwardedFor, trusted), test.client) << test.what;
  }
}

}  // namespace
}  // namespace glimbo::service

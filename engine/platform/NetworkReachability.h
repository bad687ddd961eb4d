#pragma once
// A cheap answer to "could a request to this address get anywhere now?", asked before every
// analytics send. An address on this machine (localhost, 127.x.x.x, ::1) is always reachable;
// any other needs a network interface besides loopback that is up and has an address. It
// reads the interface list only: no name lookup, nothing that blocks.
#include <string_view>

namespace glimbo {

class NetworkReachability {
 public:
  static bool IsReachable(std::string_view url);
  static bool HasNonLoopbackInterface();
};

}  // namespace glimbo

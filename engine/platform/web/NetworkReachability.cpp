// Reachability in the browser: an address on this machine always, any other while the
// browser says it is online (navigator.onLine; engine/platform/web/NetworkReachability.js).
// The browser has no list of interfaces to read: being online is what it knows of them.
#include "engine/platform/NetworkReachability.h"

#include <string>

extern "C" {
int glimbo_network_reachable(const char* url);
int glimbo_network_online();
}

namespace glimbo {

bool NetworkReachability::IsReachable(std::string_view url) {
  return glimbo_network_reachable(std::string(url).c_str()) != 0;
}

bool NetworkReachability::HasNonLoopbackInterface() { return glimbo_network_online() != 0; }

}  // namespace glimbo

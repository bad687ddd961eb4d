#pragma once
// Who sent a request: the peer of its connection, or, when that peer is a trusted proxy, the
// address the proxies name in X-Forwarded-For. Each proxy appends the address it saw to what
// it was given, so the list is read from its end: past every trusted proxy, the first
// address is the client's. What comes before it was written by the client and proves nothing.
#include <set>
#include <string>
#include <string_view>

namespace glimbo::service {

std::string ClientAddress(const std::string& peer, std::string_view forwardedFor, const std::set<std::string>& trusted);

}  // namespace glimbo::service

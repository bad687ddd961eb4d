/*
 * Peels addresses off the right end of the forwarded list while the address in hand is trusted, so
 * an untrusted peer is returned with the list unread.
 */
#include "server/http/ClientAddress.h"

namespace glimbo::service {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ClientAddress(const std::string& peer, std::string_view forwardedFor,
                          const std::set<std::string>& trusted) {
  std::string client = peer;
  // With P and A trusted, peer P and the list "X, C, A" take `client` from P to A to C, where it
  // stops.
  while (trusted.count(client) && !forwardedFor.empty()) {
    const auto comma = forwardedFor.rfind(',');
    const std::string_view named =
        Trimmed(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
    forwardedFor = comma == std::string_view::npos ? std::string_view{} : forwardedFor.substr(0, comma);
    // A blank item ends the walk at the trusted address reached last.
    if (named.empty()) break;
    client = std::string(named);
  }
  return client;
}

}  // namespace glimbo::service

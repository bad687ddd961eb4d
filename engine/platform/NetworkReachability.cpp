/*
 * Decides from the address text and the system's interface list. A loopback host settles the
 * question at once; otherwise one usable interface is enough, whichever it is.
 */
#include "engine/platform/NetworkReachability.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <memory>
#include <string>

namespace glimbo {
namespace {

std::string HostOf(std::string_view url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  const std::string text(url);
  // Text that does not parse, such as an address without a scheme, yields an empty host, which is
  // not loopback, so the interfaces decide.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return {};
  char* host = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
  std::string result(host);
  curl_free(host);
  return result;
}

bool IsLoopbackHost(const std::string& host) {
  // libcurl leaves the brackets on an IPv6 host, hence "[::1]".
  if (host == "localhost" || host.ends_with(".localhost") || host == "[::1]") return true;
  in_addr v4{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

}  // namespace

bool NetworkReachability::IsReachable(std::string_view url) {
  return IsLoopbackHost(HostOf(url)) || HasNonLoopbackInterface();
}

bool NetworkReachability::HasNonLoopbackInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
    const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
    const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
    // An interface can be listed without an address or with a link-layer one; neither counts.
    const bool hasAddress =
        entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    found = up && !loopback && hasAddress;
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace glimbo

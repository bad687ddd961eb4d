#pragma once
// The address of a port on this machine's loopback interface, for tests that speak plain
// sockets to a service or stand between it and its store.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>

namespace glimbo::testing {

inline sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

}  // namespace glimbo::testing

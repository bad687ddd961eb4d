/*
 * Sends datagrams to the socket named in NOTIFY_SOCKET and works out from the watchdog variables
 * how often to report being alive. Without a usable address the constructor returns before it
 * opens a socket or reads the watchdog settings. Send does nothing while fd_ is negative.
 */
#include "server/ops/SystemdNotifier.h"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace glimbo::service {

SystemdNotifier::SystemdNotifier() {
  const char* socketPath = std::getenv("NOTIFY_SOCKET");
  if (!socketPath || (socketPath[0] != '/' && socketPath[0] != '@')) return;
  const std::size_t length = std::strlen(socketPath);
  // A path that would fill or overrun sun_path is given up, not cut, since a cut path would name
  // another socket.
  if (length >= sizeof address_.sun_path) return;
  address_.sun_family = AF_UNIX;
  std::memcpy(address_.sun_path, socketPath, length);
  if (socketPath[0] == '@') address_.sun_path[0] = '\0';  // an abstract socket
  // Counts only the bytes used: in an abstract name trailing zero bytes would be part of the name.
  addressLength_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length);
  fd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // The watchdog is this process's when it names no other one.
  const char* watchdogPid = std::getenv("WATCHDOG_PID");
  const char* watchdogUsec = std::getenv("WATCHDOG_USEC");
  if (watchdogUsec && (!watchdogPid || std::strtoll(watchdogPid, nullptr, 10) == getpid())) {
    const long long usec = std::strtoll(watchdogUsec, nullptr, 10);
    // Half the watchdog's time leaves room for a late beat: 30000000 microseconds give one every
    // 15 seconds.
    if (usec > 0) aliveEvery_ = std::chrono::microseconds(usec / 2);
  }
}

SystemdNotifier::~SystemdNotifier() {
  if (fd_ >= 0) close(fd_);
}

void SystemdNotifier::Send(std::string_view message) {
  if (fd_ < 0) return;
  sendto(fd_, message.data(), message.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address_),
         addressLength_);
}

}  // namespace glimbo::service

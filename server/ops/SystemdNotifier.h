#pragma once
// Tells systemd how the service is, when it runs as a unit of Type=notify: ready once it
// listens, reloading while it reads its TLS pair again, stopping while it drains, and alive
// (the watchdog) as long as its connection threads turn. Outside systemd, with no
// $NOTIFY_SOCKET, it does nothing.
#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <optional>
#include <string_view>

namespace glimbo::service {

class SystemdNotifier {
 public:
  // Reads $NOTIFY_SOCKET and, when the watchdog is meant for this process, $WATCHDOG_USEC.
  SystemdNotifier();
  ~SystemdNotifier();
  SystemdNotifier(const SystemdNotifier&) = delete;
  SystemdNotifier& operator=(const SystemdNotifier&) = delete;

  void Ready() { Send("READY=1"); }
  void Reloading() { Send("RELOADING=1"); }
  void Stopping() { Send("STOPPING=1"); }
  void Alive() { Send("WATCHDOG=1"); }
  // How often Alive must come: half the watchdog's period; nothing without a watchdog.
  std::optional<std::chrono::microseconds> AliveEvery() const { return aliveEvery_; }

 private:
  void Send(std::string_view message);

  int fd_ = -1;
  sockaddr_un address_{};
  socklen_t addressLength_ = 0;
  std::optional<std::chrono::microseconds> aliveEvery_;
};

}  // namespace glimbo::service

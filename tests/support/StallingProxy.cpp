/*
 * Relays bytes between accepted clients and a target port on one background thread, which alone
 * owns the linked sockets. Each round polls, accepts at most one client, passes on what is ready
 * and drops links that ended. Callers steer the loop only through atomic flags.
 */
#include "tests/support/StallingProxy.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "tests/support/LoopbackAddress.h"

namespace glimbo::testing {
namespace {

// Passes what `from` has to `to` (to nobody when `to` is -1); false when either side is done.
bool Pass(int from, int to) {
  char buffer[16384];
  const ssize_t n = read(from, buffer, sizeof buffer);
  if (n <= 0) return false;
  // send may take only part of the buffer, so each turn continues at the first unsent byte.
  for (ssize_t sent = 0; to >= 0 && sent < n;) {
    const ssize_t written = send(to, buffer + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
    if (written <= 0) return false;
    sent += written;
  }
  return true;
}

}  // namespace

StallingProxy::StallingProxy(int targetPort) : targetPort_(targetPort) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = LoopbackAddress(0);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 64) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener_);
    throw std::runtime_error("the proxy cannot listen");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

StallingProxy::~StallingProxy() {
  // The thread uses the listener until it is joined, so the close comes last.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

void StallingProxy::Run() {
  struct Link {
    int client;
    int server;
  };
  std::vector<Link> links;
  while (!stopping_) {
    // Read once per round, so that `watched` and `polled` agree on whether links are included even
    // if the flag changes meanwhile.
    const bool stalled = stalled_;
    std::vector<pollfd> watched = {{listener_, POLLIN, 0}};
    if (!stalled) {
      for (const Link& link : links) {
        watched.push_back({link.client, POLLIN, 0});
        watched.push_back({link.server, POLLIN, 0});
      }
    }
    if (poll(watched.data(), watched.size(), 20) <= 0) continue;
    const std::size_t polled = stalled ? 0 : links.size();
    if (watched[0].revents & POLLIN) {
      const int client = accept(listener_, nullptr, nullptr);
      const int server = socket(AF_INET, SOCK_STREAM, 0);
      const sockaddr_in target = LoopbackAddress(targetPort_);
      if (client >= 0 && connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
        links.push_back({client, server});
      } else {
        if (client >= 0) close(client);
        close(server);
      }
    }
    std::vector<Link> open;
    // A link accepted this round has no poll result yet and is carried over untouched; during a
    // stall `polled` is 0, so this keeps every link.
    for (std::size_t i = polled; i < links.size(); ++i) open.push_back(links[i]);
    for (std::size_t i = 0; i < polled; ++i) {
      // Slot 0 is the listener, so link 1 has its client in slot 3 and its server in slot 4.
      const pollfd& client = watched[1 + 2 * i];
      const pollfd& server = watched[2 + 2 * i];
      bool alive = true;
      if (client.revents) alive = Pass(links[i].client, links[i].server);
      if (alive && server.revents) alive = Pass(links[i].server, losingAnswers_ ? -1 : links[i].client);
      if (alive) {
        open.push_back(links[i]);
      } else {
        close(links[i].client);
        close(links[i].server);
      }
    }
    links = std::move(open);
  }
  for (const Link& link : links) {
    close(link.client);
    close(link.server);
  }
}

}  // namespace glimbo::testing

#include "bench/server/PacedLoad.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <queue>
#include <stdexcept>
#include <thread>
#include <vector>

namespace glimbo::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kBoundary = "----glimbobenchpaced7MA4YWxkTrZu";

std::string Part(const std::string& name, const std::string& value) {
  return std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
         "\r\n";
}

std::string GameSyncRequest(const std::string& host, const std::string& uid, const std::string& gid) {
  const std::string body = Part("lang", "English") + Part("uid", uid) + Part("gid", gid) + "--" + kBoundary + "--\r\n";
  return "POST /pemble-app-v2/game_sync.php HTTP/1.1\r\nHost: " + host +
         "\r\nContent-Type: multipart/form-data; boundary=" + kBoundary +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// One keep-alive connection and the players it carries. Each player polls at its own moment
// of the second; a poll that falls due while the connection still awaits an answer waits in
// line behind it, and its latency counts from when it fell due.
struct Connection {
  int fd = -1;
  std::vector<std::string> requests;                                // one per player
  std::deque<std::pair<Clock::time_point, std::size_t>> fallenDue;  // polls not yet sent: due, player
  Clock::time_point sentDue{};                                      // when the poll in flight was due
  bool waiting = false;
  bool broken = false;
  std::string received;
};

// A player's next poll.
struct DuePoll {
  Clock::time_point due;
  std::uint32_t connection;
  std::uint32_t player;
  bool operator>(const DuePoll& other) const { return due > other.due; }
};

// The answer is complete once its headers and Content-Length bytes have arrived.
bool WholeAnswer(const std::string& received) {
  const auto end = received.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  const auto length = received.find("Content-Length: ");
  if (length == std::string::npos || length > end) return true;
  return received.size() >= end + 4 + std::stoul(received.substr(length + 16));
}

struct ThreadFigures {
  std::int64_t sent = 0;
  std::int64_t failed = 0;
  std::vector<std::int64_t> latenciesUs;
};

int Connect(const std::string& host, int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect: " + std::string(std::strerror(errno)));
  }
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

// Sends the connection's first poll and waits for its answer.
void ProveConnection(Connection& link) {
  const std::string& request = link.requests.front();
  if (write(link.fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
    throw std::runtime_error("cannot send: " + std::string(std::strerror(errno)));
  }
  char buffer[8192];
  std::string received;
  while (!WholeAnswer(received)) {
    const ssize_t got = read(link.fd, buffer, sizeof buffer);
    if (got <= 0) throw std::runtime_error("the connection closed before its first answer");
    received.append(buffer, static_cast<std::size_t>(got));
  }
}

// Sends the oldest poll that fell due on the connection, if it is free for one.
void SendNext(Connection& link, ThreadFigures& figures) {
  if (link.waiting || link.broken || link.fallenDue.empty()) return;
  const auto [due, player] = link.fallenDue.front();
  link.fallenDue.pop_front();
  link.sentDue = due;
  link.waiting = true;
  ++figures.sent;
  const std::string& request = link.requests[player];
  if (write(link.fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
    ++figures.failed;
    link.waiting = false;
  }
}

void Drive(std::vector<Connection>& links, std::vector<DuePoll> firstPolls, Clock::time_point end,
           ThreadFigures& figures) {
  const int poller = epoll_create1(0);
  for (std::size_t i = 0; i < links.size(); ++i) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = i;
    epoll_ctl(poller, EPOLL_CTL_ADD, links[i].fd, &event);
  }
  std::priority_queue<DuePoll, std::vector<DuePoll>, std::greater<>> schedule(std::greater<>{}, std::move(firstPolls));
  std::vector<epoll_event> events(256);
  char buffer[8192];
  while (Clock::now() < end) {
    const auto now = Clock::now();
    while (!schedule.empty() && schedule.top().due <= now) {
      DuePoll poll = schedule.top();
      schedule.pop();
      Connection& link = links[poll.connection];
      link.fallenDue.emplace_back(poll.due, poll.player);
      SendNext(link, figures);
      poll.due += std::chrono::seconds(1);
      schedule.push(poll);
    }
    const auto untilNext =
        schedule.empty() ? std::chrono::milliseconds(5)
                         : std::chrono::duration_cast<std::chrono::milliseconds>(schedule.top().due - Clock::now());
    const int timeout = static_cast<int>(std::clamp<std::int64_t>(untilNext.count(), 0, 5));
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), timeout);
    for (int e = 0; e < ready; ++e) {
      Connection& link = links[events[static_cast<std::size_t>(e)].data.u64];
      const ssize_t got = read(link.fd, buffer, sizeof buffer);
      if (got <= 0) {
        ++figures.failed;
        epoll_ctl(poller, EPOLL_CTL_DEL, link.fd, nullptr);
        link.broken = true;  // nothing more goes out on it
        continue;
      }
      link.received.append(buffer, static_cast<std::size_t>(got));
      if (!WholeAnswer(link.received)) continue;
      if (link.received.rfind("HTTP/1.1 200", 0) != 0) ++figures.failed;
      link.received.clear();
      link.waiting = false;
      figures.latenciesUs.push_back(
          std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - link.sentDue).count());
      SendNext(link, figures);
    }
  }
  close(poller);
}

}  // namespace

int RunPacedLoad(const PacedLoadOptions& options) {
  std::ifstream in(options.playersFile);
  const int connections = std::clamp(options.connections, 1, options.players);
  std::vector<Connection> links(static_cast<std::size_t>(connections));
  int count = 0;
  for (std::string uid, gid; count < options.players && in >> uid >> gid; ++count) {
    links[static_cast<std::size_t>(count % connections)].requests.push_back(GameSyncRequest(options.host, uid, gid));
  }
  if (count < options.players) throw std::runtime_error("the players file has fewer players");
  // Each connection is made and carries one poll before the next is made: a burst of
  // thousands of connects would overflow the server's listen queue, and the connections it
  // dropped would wait a second or more for the handshake to be sent again.
  for (Connection& link : links) {
    link.fd = Connect(options.host, options.port);
    ProveConnection(link);
  }
  // The clock starts once every connection is made, however long that took. Player n polls
  // at n / players of each second, so the polls arrive at an even rate however the players
  // are shared out: a connection's players are spread over the second, not bunched.
  const auto start = Clock::now() + std::chrono::milliseconds(500);
  std::vector<std::vector<Connection>> shares(static_cast<std::size_t>(options.threads));
  std::vector<std::vector<DuePoll>> firstPolls(shares.size());
  for (int c = 0; c < connections; ++c) {
    Connection& link = links[static_cast<std::size_t>(c)];
    auto& share = shares[static_cast<std::size_t>(c % options.threads)];
    for (std::size_t k = 0; k < link.requests.size(); ++k) {
      const std::int64_t player = c + static_cast<std::int64_t>(k) * connections;
      firstPolls[static_cast<std::size_t>(c % options.threads)].push_back(
          {start + std::chrono::microseconds(1'000'000 * player / options.players),
           static_cast<std::uint32_t>(share.size()), static_cast<std::uint32_t>(k)});
    }
    share.push_back(std::move(link));
  }
  const auto end = start + std::chrono::microseconds(static_cast<std::int64_t>(options.seconds * 1e6));
  std::vector<ThreadFigures> figures(shares.size());
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < shares.size(); ++t) {
    threads.emplace_back([&, t] { Drive(shares[t], std::move(firstPolls[t]), end, figures[t]); });
  }
  for (auto& thread : threads) thread.join();

  ThreadFigures all;
  for (auto& share : figures) {
    all.sent += share.sent;
    all.failed += share.failed;
    all.latenciesUs.insert(all.latenciesUs.end(), share.latenciesUs.begin(), share.latenciesUs.end());
  }
  for (auto& share : shares) {
    for (auto& link : share) close(link.fd);
  }
  std::sort(all.latenciesUs.begin(), all.latenciesUs.end());
  auto quantileMs = [&](double q) {
    if (all.latenciesUs.empty()) return 0.0;
    return all.latenciesUs[static_cast<std::size_t>(q * static_cast<double>(all.latenciesUs.size() - 1))] / 1000.0;
  };
  std::cout << all.sent << ' ' << all.latenciesUs.size() << ' ' << all.failed << ' ' << quantileMs(0.5) << ' '
            << quantileMs(0.99) << ' ' << quantileMs(0.999) << ' ' << quantileMs(1.0) << std::endl;
  return 0;
}

}  // namespace glimbo::bench

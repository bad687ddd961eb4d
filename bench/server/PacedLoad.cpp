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

// One connection and the players it carries, each polling once a second, one after the other.
struct Player {
  int fd = -1;
  std::vector<std::string> requests;
  std::size_t nextRequest = 0;
  Clock::duration period{};
  Clock::time_point due{};      // when the next poll is due
  Clock::time_point sentDue{};  // when the poll in flight was due
  bool waiting = false;
  bool overdue = false;  // a poll fell due while the last answer was awaited: it goes out with that answer
  std::string received;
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
void ProveConnection(Player& player) {
  const std::string& request = player.requests.front();
  if (write(player.fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
    throw std::runtime_error("cannot send: " + std::string(std::strerror(errno)));
  }
  char buffer[8192];
  std::string received;
  while (!WholeAnswer(received)) {
    const ssize_t got = read(player.fd, buffer, sizeof buffer);
    if (got <= 0) throw std::runtime_error("the connection closed before its first answer");
    received.append(buffer, static_cast<std::size_t>(got));
  }
}

void Send(Player& player, ThreadFigures& figures) {
  player.sentDue = player.due;
  player.due += player.period;
  player.waiting = true;
  ++figures.sent;
  const std::string& request = player.requests[player.nextRequest];
  player.nextRequest = (player.nextRequest + 1) % player.requests.size();
  if (write(player.fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
    ++figures.failed;
    player.waiting = false;
  }
}

void Drive(std::vector<Player>& players, Clock::time_point end, ThreadFigures& figures) {
  const int poller = epoll_create1(0);
  // The connections by the moment their next poll is due, soonest first: connections carry
  // different numbers of players, so their periods differ and their order changes.
  using Due = std::pair<Clock::time_point, std::size_t>;
  std::priority_queue<Due, std::vector<Due>, std::greater<>> schedule;
  for (std::size_t i = 0; i < players.size(); ++i) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = i;
    epoll_ctl(poller, EPOLL_CTL_ADD, players[i].fd, &event);
    schedule.emplace(players[i].due, i);
  }
  std::vector<epoll_event> events(256);
  char buffer[8192];
  while (Clock::now() < end) {
    const auto now = Clock::now();
    while (!schedule.empty() && schedule.top().first <= now) {
      const std::size_t index = schedule.top().second;
      schedule.pop();
      Player& player = players[index];
      // Still waiting for the last answer: this poll goes out with it, and counts as late
      // by all that time.
      if (player.waiting) {
        player.overdue = true;
        continue;
      }
      Send(player, figures);
      schedule.emplace(player.due, index);
    }
    const auto untilNext =
        schedule.empty() ? std::chrono::milliseconds(5)
                         : std::chrono::duration_cast<std::chrono::milliseconds>(schedule.top().first - Clock::now());
    const int timeout = static_cast<int>(std::clamp<std::int64_t>(untilNext.count(), 0, 5));
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), timeout);
    for (int e = 0; e < ready; ++e) {
      const std::size_t index = events[static_cast<std::size_t>(e)].data.u64;
      Player& player = players[index];
      const ssize_t got = read(player.fd, buffer, sizeof buffer);
      if (got <= 0) {
        ++figures.failed;
        epoll_ctl(poller, EPOLL_CTL_DEL, player.fd, nullptr);
        player.waiting = true;  // nothing more goes out on it
        player.overdue = false;
        continue;
      }
      player.received.append(buffer, static_cast<std::size_t>(got));
      if (!WholeAnswer(player.received)) continue;
      if (player.received.rfind("HTTP/1.1 200", 0) != 0) ++figures.failed;
      player.received.clear();
      player.waiting = false;
      figures.latenciesUs.push_back(
          std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - player.sentDue).count());
      if (player.overdue) {
        player.overdue = false;
        Send(player, figures);
        schedule.emplace(player.due, index);
      }
    }
  }
  close(poller);
}

}  // namespace

int RunPacedLoad(const PacedLoadOptions& options) {
  std::ifstream in(options.playersFile);
  const int connections = std::clamp(options.connections, 1, options.players);
  std::vector<Player> links(static_cast<std::size_t>(connections));
  int count = 0;
  for (std::string uid, gid; count < options.players && in >> uid >> gid; ++count) {
    links[static_cast<std::size_t>(count % connections)].requests.push_back(GameSyncRequest(options.host, uid, gid));
  }
  if (count < options.players) throw std::runtime_error("the players file has fewer players");
  std::vector<std::vector<Player>> shares(static_cast<std::size_t>(options.threads));
  // Each connection is made and carries one poll before the next is made: a burst of
  // thousands of connects would overflow the server's listen queue, and the connections it
  // dropped would wait a second or more for the handshake to be sent again.
  for (Player& player : links) {
    player.fd = Connect(options.host, options.port);
    ProveConnection(player);
  }
  // The clock starts once every connection is made, however long that took.
  const auto start = Clock::now() + std::chrono::milliseconds(500);
  for (int c = 0; c < connections; ++c) {
    Player& player = links[static_cast<std::size_t>(c)];
    player.period = std::chrono::microseconds(1'000'000 / static_cast<std::int64_t>(player.requests.size()));
    // The connections' first polls spread evenly over one period.
    player.due = start + std::chrono::microseconds(1'000'000LL * c / options.players);
    shares[static_cast<std::size_t>(c % options.threads)].push_back(std::move(player));
  }
  const auto end = start + std::chrono::microseconds(static_cast<std::int64_t>(options.seconds * 1e6));
  std::vector<ThreadFigures> figures(shares.size());
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < shares.size(); ++t) {
    threads.emplace_back([&, t] { Drive(shares[t], end, figures[t]); });
  }
  for (auto& thread : threads) thread.join();

  ThreadFigures all;
  for (auto& share : figures) {
    all.sent += share.sent;
    all.failed += share.failed;
    all.latenciesUs.insert(all.latenciesUs.end(), share.latenciesUs.begin(), share.latenciesUs.end());
  }
  for (auto& share : shares) {
    for (auto& player : share) close(player.fd);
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

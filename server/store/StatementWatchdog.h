#pragma once
// Cuts the network connection of a store statement that has gone unanswered past its
// deadline. A database that is reachable but silent (a stalled server, a proxy or firewall
// that stops forwarding) keeps the TCP connection open and acknowledged, so neither TCP
// keepalives nor the server's own statement timeout end the wait; shutting the socket down
// makes the blocked call return at once with a lost connection. One thread serves every
// connection of a store.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace glimbo::service {

class StatementWatchdog {
 public:
  StatementWatchdog();
  ~StatementWatchdog();
  StatementWatchdog(const StatementWatchdog&) = delete;
  StatementWatchdog& operator=(const StatementWatchdog&) = delete;

  // Watches one statement on `socket` while it lives; the socket must stay open as long.
  class Watch {
   public:
    Watch(StatementWatchdog& watchdog, std::uint64_t id) : watchdog_(&watchdog), id_(id) {}
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();
    // Whether the deadline passed and the socket was cut.
    bool Expired() const;

   private:
    StatementWatchdog* watchdog_;
    std::uint64_t id_;
  };

  Watch Start(int socket, std::chrono::steady_clock::time_point deadline);

 private:
  struct Watched {
    int socket;
    std::chrono::steady_clock::time_point deadline;
    bool expired = false;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::uint64_t, Watched> watched_;
  std::uint64_t nextId_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace glimbo::service

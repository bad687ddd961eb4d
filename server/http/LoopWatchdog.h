#pragma once
// Proves to systemd's watchdog that every connection thread turns: each loop notes a beat on
// a timer of its own, and the first loop tells systemd "alive" only when every loop has beaten
// since it last did. A loop stuck in a handler, which leaves its players unanswered while the
// process runs, so ends the pings, and systemd restarts the service. Make it after the loops
// start to exist and let it go before they do.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <restinio/asio_include.hpp>

#include "server/ops/SystemdNotifier.h"

namespace glimbo::service {

class LoopWatchdog {
 public:
  LoopWatchdog(const std::vector<restinio::asio_ns::io_context*>& loops, SystemdNotifier& systemd,
               std::chrono::microseconds every);
  ~LoopWatchdog();
  LoopWatchdog(const LoopWatchdog&) = delete;
  LoopWatchdog& operator=(const LoopWatchdog&) = delete;

 private:
  struct Beat {
    explicit Beat(restinio::asio_ns::io_context& loop) : timer(loop) {}
    restinio::asio_ns::steady_timer timer;
    std::atomic<std::uint64_t> count{0};
  };
  void Arm(std::size_t loop);
  void PingWhenAllTurned();

  SystemdNotifier& systemd_;
  std::chrono::microseconds every_;
  std::vector<std::unique_ptr<Beat>> beats_;
  std::vector<std::uint64_t> seen_;  // each loop's count at the last ping; the first loop's own
};

}  // namespace glimbo::service

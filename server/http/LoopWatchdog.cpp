/*
 * Each loop's timer handler raises a count and arms itself again; the first loop's handler also
 * compares the counts with those of the last ping, which it alone touches, so `seen_` needs no
 * lock.
 */
#include "server/http/LoopWatchdog.h"

namespace glimbo::service {

LoopWatchdog::LoopWatchdog(const std::vector<restinio::asio_ns::io_context*>& loops, SystemdNotifier& systemd,
                           std::chrono::microseconds every)
    : systemd_(systemd), every_(every), seen_(loops.size(), 0) {
  for (auto* loop : loops) beats_.push_back(std::make_unique<Beat>(*loop));
  for (std::size_t i = 0; i < beats_.size(); ++i) Arm(i);
}

LoopWatchdog::~LoopWatchdog() {
  for (auto& beat : beats_) beat->timer.cancel();
}

void LoopWatchdog::Arm(std::size_t loop) {
  // A beat comes a few times per ping, so a loop that turns never misses one.
  beats_[loop]->timer.expires_after(every_ / 4);
  beats_[loop]->timer.async_wait([this, loop](const std::error_code& error) {
    // A cancelled wait ends here without touching `this`.
    if (error) return;
    ++beats_[loop]->count;
    if (loop == 0) PingWhenAllTurned();
    Arm(loop);
  });
}

void LoopWatchdog::PingWhenAllTurned() {
  // With `every_` at 8 s, beats come each 2 s and the fourth may ping; if another loop is behind,
  // the next beat tries again.
  if (beats_[0]->count < seen_[0] + 4) return;
  for (std::size_t i = 0; i < beats_.size(); ++i) {
    if (beats_[i]->count == seen_[i]) return;
  }
  for (std::size_t i = 0; i < beats_.size(); ++i) seen_[i] = beats_[i]->count;
  systemd_.Alive();
}

}  // namespace glimbo::service

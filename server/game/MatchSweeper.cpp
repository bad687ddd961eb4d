#include "server/game/MatchSweeper.h"

namespace glimbo::service {

MatchSweeper::MatchSweeper(MatchService& matches, Log& log, std::chrono::milliseconds interval)
    : matches_(matches), log_(log), interval_(interval), thread_([this] { Run(); }) {}

MatchSweeper::~MatchSweeper() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void MatchSweeper::Run() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
    lock.unlock();
    try {
      matches_.SettleOverdue();
    } catch (const std::exception& error) {
      // The store may be down for a while; the next beat tries again.
      log_.Warning("match_sweep_failed", {{"error", error.what()}});
    }
    lock.lock();
  }
}

}  // namespace glimbo::service

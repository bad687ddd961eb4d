/*
 * Cuts off statements that outlive their deadline by shutting down their sockets from one
 * background thread. Start registers a socket under a fresh id, Run sleeps until the earliest
 * pending deadline, and destroying the Watch removes the entry. One mutex guards everything they
 * share.
 */
#include "server/store/StatementWatchdog.h"

#include <sys/socket.h>

#include <algorithm>

namespace glimbo::service {

StatementWatchdog::StatementWatchdog() : thread_([this] { Run(); }) {}

StatementWatchdog::~StatementWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

StatementWatchdog::Watch StatementWatchdog::Start(int socket, std::chrono::steady_clock::time_point deadline) {
  std::uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
    watched_.emplace(id, Watched{socket, deadline});
  }
  // The new deadline may come before the one Run is sleeping towards.
  changed_.notify_all();
  return Watch(*this, id);
}

// Must run before the socket is closed, or Run could shut down a reused descriptor.
StatementWatchdog::Watch::~Watch() {
  std::lock_guard lock(watchdog_->mutex_);
  watchdog_->watched_.erase(id_);
}

bool StatementWatchdog::Watch::Expired() const {
  std::lock_guard lock(watchdog_->mutex_);
  const auto found = watchdog_->watched_.find(id_);
  return found != watchdog_->watched_.end() && found->second.expired;
}

void StatementWatchdog::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    auto next = std::chrono::steady_clock::time_point::max();
    const auto now = std::chrono::steady_clock::now();
    for (auto& [id, watched] : watched_) {
      // The entry stays so that Expired can report it; counting its past deadline again would keep
      // Run from sleeping.
      if (watched.expired) continue;
      if (watched.deadline <= now) {
        // Under the lock, so the statement cannot end and its socket close meanwhile.
        shutdown(watched.socket, SHUT_RDWR);
        watched.expired = true;
      } else {
        next = std::min(next, watched.deadline);
      }
    }
    if (next == std::chrono::steady_clock::time_point::max())
      changed_.wait(lock);
    else
      changed_.wait_until(lock, next);
  }
}

}  // namespace glimbo::service

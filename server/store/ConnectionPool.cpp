#include "server/store/ConnectionPool.h"

#include <chrono>
#include <optional>

namespace glimbo::service {

ConnectionPool::ConnectionPool(Factory factory, std::size_t size, std::chrono::milliseconds waitLimit,
                               std::chrono::milliseconds longestPause, WaitObserver onWait)
    : factory_(std::move(factory)), waitLimit_(waitLimit), onWait_(std::move(onWait)), backoff_(longestPause) {
  free_.resize(size == 0 ? 1 : size);
}

ConnectionPool::Lease::~Lease() {
  if (pool_) pool_->Return(std::move(connection_));
}

ConnectionPool::Lease ConnectionPool::Borrow() {
  std::unique_ptr<SqlConnection> connection;
  std::optional<std::chrono::steady_clock::time_point> waitedSince;
  bool freed = true;
  {
    std::unique_lock lock(mutex_);
    if (free_.empty()) waitedSince = std::chrono::steady_clock::now();
    freed = freed_.wait_for(lock, waitLimit_, [&] { return !free_.empty(); });
    if (freed) {
      connection = std::move(free_.back());
      free_.pop_back();
    }
  }
  if (waitedSince && onWait_) {
    onWait_(std::chrono::duration<double>(std::chrono::steady_clock::now() - *waitedSince).count());
  }
  if (!freed) {
    throw StoreUnavailable("every store connection stayed busy for " + std::to_string(waitLimit_.count()) + " ms");
  }
  if (connection && connection->IsBroken()) connection.reset();
  if (!connection) connection = Connect();
  return Lease(*this, std::move(connection));
}

bool ConnectionPool::AwaitTurnToConnect(std::unique_lock<std::mutex>& lock) {
  const auto giveUpAt = std::chrono::steady_clock::now() + backoff_.Longest();
  const std::int64_t failedBefore = failedAttempts_;
  while (!up_) {
    const auto now = std::chrono::steady_clock::now();
    if (!connecting_ && now >= nextAttempt_) {
      connecting_ = true;
      return true;
    }
    // An attempt made since this request came found the store down still: so is its answer.
    if (failedAttempts_ != failedBefore || now >= giveUpAt) return false;
    attemptEnded_.wait_until(lock, connecting_ ? giveUpAt : std::min(giveUpAt, nextAttempt_));
  }
  return true;
}

std::unique_ptr<SqlConnection> ConnectionPool::Connect() {
  {
    std::unique_lock lock(mutex_);
    if (!AwaitTurnToConnect(lock)) {
      const std::string error = lastError_;
      free_.emplace_back();
      freed_.notify_one();
      throw StoreUnavailable(error);
    }
  }
  try {
    auto connection = factory_();
    std::lock_guard lock(mutex_);
    connecting_ = false;
    up_ = true;
    backoff_.Succeeded();
    lastError_.clear();
    attemptEnded_.notify_all();
    return connection;
  } catch (const std::exception& error) {
    NoteFailure(error.what());
    Return(nullptr);
    throw StoreUnavailable(error.what());
  }
}

void ConnectionPool::NoteFailure(std::string error) {
  ++failures_;
  std::lock_guard lock(mutex_);
  up_ = false;
  connecting_ = false;
  nextAttempt_ = std::chrono::steady_clock::now() + backoff_.Failed();
  ++failedAttempts_;
  lastError_ = std::move(error);
  attemptEnded_.notify_all();
}

void ConnectionPool::Return(std::unique_ptr<SqlConnection> connection) {
  std::vector<std::unique_ptr<SqlConnection>> stale;  // closed after the lock is given back
  if (connection && connection->IsBroken()) {
    connection.reset();
    ++failures_;
    std::lock_guard lock(mutex_);
    // The database went away under this connection, most likely under the idle ones too:
    // they are opened again when next needed instead of each failing a request of its own.
    // A lost connection says nothing of whether the store is back, so the next request may
    // try to connect at once.
    for (auto& slot : free_) stale.push_back(std::move(slot));
    up_ = false;
    lastError_ = "a store connection was lost";
    free_.push_back(nullptr);
  } else {
    if (connection) up_ = true;
    std::lock_guard lock(mutex_);
    free_.push_back(std::move(connection));
  }
  freed_.notify_one();
}

std::string ConnectionPool::LastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

}  // namespace glimbo::service

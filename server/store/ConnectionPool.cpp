#include "server/store/ConnectionPool.h"

#include <chrono>
#include <optional>

namespace glimbo::service {

ConnectionPool::ConnectionPool(Factory factory, std::size_t size, WaitObserver onWait)
    : factory_(std::move(factory)), onWait_(std::move(onWait)) {
  free_.resize(size == 0 ? 1 : size);
}

ConnectionPool::Lease::~Lease() {
  if (pool_) pool_->Return(std::move(connection_));
}

ConnectionPool::Lease ConnectionPool::Borrow() {
  std::unique_ptr<SqlConnection> connection;
  std::optional<std::chrono::steady_clock::time_point> waitedSince;
  {
    std::unique_lock lock(mutex_);
    if (free_.empty()) waitedSince = std::chrono::steady_clock::now();
    freed_.wait(lock, [&] { return !free_.empty(); });
    connection = std::move(free_.back());
    free_.pop_back();
  }
  if (waitedSince && onWait_) {
    onWait_(std::chrono::duration<double>(std::chrono::steady_clock::now() - *waitedSince).count());
  }
  if (connection && connection->IsBroken()) connection.reset();
  if (!connection) {
    try {
      connection = factory_();
      std::lock_guard lock(mutex_);
      lastError_.clear();
    } catch (const std::exception& error) {
      ++failures_;
      {
        std::lock_guard lock(mutex_);
        lastError_ = error.what();
      }
      Return(nullptr);
      throw StoreUnavailable(error.what());
    }
  }
  return Lease(*this, std::move(connection));
}

void ConnectionPool::Return(std::unique_ptr<SqlConnection> connection) {
  {
    std::lock_guard lock(mutex_);
    if (connection && connection->IsBroken()) {
      ++failures_;
      lastError_ = "a store connection was lost";
      connection.reset();
    }
    free_.push_back(std::move(connection));
  }
  freed_.notify_one();
}

std::string ConnectionPool::LastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

}  // namespace glimbo::service

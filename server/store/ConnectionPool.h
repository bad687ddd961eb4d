#pragma once
// A fixed number of store connections shared by the worker threads. A connection is opened
// when first needed and replaced when it was lost; the first one found lost also closes the
// idle ones, opened before the same restart. So a database restart costs the requests in
// flight at that moment, or the first one after it, and nothing more.
//
// While the store is down (a connection could not be opened, or one was lost), one request
// at a time tries to connect, each attempt a pause after the last one failed (ReconnectBackoff:
// a few milliseconds at first, doubling up to the longest pause). A request that needs a new
// connection meanwhile waits for the next attempt and shares its outcome, but never waits
// longer than the longest pause, nor out another connect timeout: so an outage turns into
// quick 503 answers, the first successful connect ends it, and a request that comes once the
// database is back is served, however briefly it was away.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/store/ReconnectBackoff.h"
#include "server/store/SqlConnection.h"

namespace glimbo::service {

class ConnectionPool {
 public:
  using Factory = std::function<std::unique_ptr<SqlConnection>()>;
  // Told how many seconds a borrow waited when it found every connection in use.
  using WaitObserver = std::function<void(double seconds)>;

  // `waitLimit` bounds the wait for a free connection; `longestPause` the pauses between
  // connect attempts while the store is down.
  ConnectionPool(Factory factory, std::size_t size, std::chrono::milliseconds waitLimit,
                 std::chrono::milliseconds longestPause, WaitObserver onWait = {});

  // A borrowed connection goes back to the pool when the lease ends.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    Lease(Lease&& other) noexcept
        : pool_(std::exchange(other.pool_, nullptr)), connection_(std::move(other.connection_)) {}
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    SqlConnection& operator*() const { return *connection_; }
    SqlConnection* operator->() const { return connection_.get(); }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<SqlConnection> connection_;
  };

  // Waits for a free connection; opens one when the free slot has none. Throws
  // StoreUnavailable when none is free within the wait limit, or a new connection cannot be
  // opened (while the store is down: the attempt this request waited for failed, or none
  // ended within the longest pause).
  Lease Borrow();

  // Connections that could not be opened or were lost since start.
  std::int64_t Failures() const { return failures_.load(); }
  // Whether the store answered the last time it was used; never waits for it.
  bool Up() const { return up_.load(); }
  // The text of the last failure; empty while the store answers.
  std::string LastError() const;

 private:
  void Return(std::unique_ptr<SqlConnection> connection);
  std::unique_ptr<SqlConnection> Connect();
  // While the store is down: waits until this request may make the next attempt (true), or
  // until the store is up again (true), or gives its slot back (false).
  bool AwaitTurnToConnect(std::unique_lock<std::mutex>& lock);
  void NoteFailure(std::string error);

  Factory factory_;
  std::chrono::milliseconds waitLimit_;
  WaitObserver onWait_;
  mutable std::mutex mutex_;
  std::condition_variable freed_;
  std::condition_variable attemptEnded_;
  // Free slots: a null entry is a slot whose connection is not opened (yet or any more).
  std::vector<std::unique_ptr<SqlConnection>> free_;
  std::atomic<std::int64_t> failures_{0};
  std::atomic<bool> up_{true};
  bool connecting_ = false;  // while the store is down: an attempt is under way
  ReconnectBackoff backoff_;
  std::chrono::steady_clock::time_point nextAttempt_{};
  std::int64_t failedAttempts_ = 0;
  std::string lastError_;
};

}  // namespace glimbo::service

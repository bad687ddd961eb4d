#pragma once
// The one writer of a SQLite store. SQLite lets one transaction write at a time, and each
// commit waits for the disk; so the writes of concurrent requests are gathered and committed
// together in one transaction, each in a savepoint of its own: a write that fails undoes
// only itself. Every caller is answered only once the transaction holding its write is
// committed, so nothing acknowledged is lost in a crash. It holds the store's lock while it
// lives: no other instance can write the same file.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "server/store/SqliteConnection.h"
#include "server/store/StoreFileLock.h"

namespace glimbo::service {

class SqliteGroupCommit {
 public:
  // Throws when another process writes the store (StoreFileLock).
  explicit SqliteGroupCommit(const std::filesystem::path& file);
  ~SqliteGroupCommit();
  SqliteGroupCommit(const SqliteGroupCommit&) = delete;
  SqliteGroupCommit& operator=(const SqliteGroupCommit&) = delete;

  // Runs `write` inside the next transaction and returns once it is committed; throws what
  // `write` threw, or the failure of the transaction. `write` must not begin or end one.
  // Gives how long the write waited for the writer to finish an earlier group; 0 when it
  // was free.
  double Write(const std::function<void(SqlConnection&)>& write);

 private:
  struct Job {
    const std::function<void(SqlConnection&)>* write = nullptr;
    std::exception_ptr error;
    bool done = false;
    std::chrono::steady_clock::time_point queued{};
    std::chrono::steady_clock::time_point started{};
  };
  void Run();
  void CommitGroup(std::deque<Job*>& group);

  StoreFileLock lock_;  // first: nothing opens the file while another process writes it
  SqliteConnection connection_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<Job*> queue_;
  bool busy_ = false;  // a group is being committed
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace glimbo::service

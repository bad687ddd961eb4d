#pragma once
// The one writer of a SQLite store. SQLite lets one transaction write at a time, and each
// commit waits for the disk; so the writes of concurrent requests are gathered and committed
// together in one transaction, each in a savepoint of its own: a write that fails undoes
// only itself. Every caller is answered only once the transaction holding its write is
// committed, so nothing acknowledged is lost in a crash. It holds the store's lock while it
// lives: no other instance can write the same file.
//
// A request may be handed to the writer whole (Post): it runs on the writer's thread inside
// the next group, its reads and writes on the writer's connection (InsideGroup), and hears
// when the group is on the disk. No thread waits for it meanwhile, so however many requests
// come at once, one commit serves them all.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
  // Runs `work` on the writer's thread inside the next transaction, in a savepoint of its
  // own, and then `done` with nothing once that transaction is committed, or with what `work`
  // threw or the transaction's failure. Returns at once.
  void Post(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done);

  // Whether this thread runs a write inside a group now: its store calls then go straight to
  // Connection(), which sees the group's writes so far.
  bool InsideGroup() const;
  SqlConnection& Connection() { return connection_; }
  // Runs `action` once the current group is committed; dropped if it fails. Only inside a group.
  void AfterCommit(std::function<void()> action);

 private:
  struct Job {
    std::function<void(SqlConnection&)> work;
    std::function<void(std::exception_ptr)> done;
    std::exception_ptr error;
  };
  void Run();
  void CommitGroup(std::vector<Job>& group);

  StoreFileLock lock_;  // first: nothing opens the file while another process writes it
  SqliteConnection connection_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Job> queue_;
  bool busy_ = false;  // a group is being committed
  bool stopping_ = false;
  std::vector<std::function<void()>> afterCommit_;  // the writer thread's own
  std::thread thread_;
};

}  // namespace glimbo::service

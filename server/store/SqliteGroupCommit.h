#pragma once
// The one writer of a SQLite store. SQLite lets one transaction write at a time, and each
// commit waits for the disk; so the writes of concurrent requests are gathered and committed
// together in one transaction, each in a savepoint of its own: a write that fails undoes
// only itself. Every caller is answered only once the transaction holding its write is
// committed, so nothing acknowledged is lost in a crash. It holds the store's lock while it
// lives: no other instance can write the same file.
//
// Each write has a deadline, past which it is refused rather than begun, so a write refused
// is never made later. Another process can still hold SQLite's write lock (a maintenance
// session): then one write at a time waits for it, up to that write's deadline, and every
// other write is refused at once instead of holding a worker that reads could use, as the
// pool refuses requests while a database is down. Trouble() tells the health check, and so
// it does of a store that cannot be written (a full disk, a file made read-only) from the
// first write that found so until one that changed rows is committed again.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/store/SqliteConnection.h"
#include "server/store/StoreFileLock.h"
#include "server/store/StoreWritability.h"

namespace glimbo::service {

class SqliteGroupCommit {
 public:
  // Throws when another process writes the store (StoreFileLock). `timeLimit` bounds the waits
  // of the writer's own work, such as emptying the log.
  SqliteGroupCommit(const std::filesystem::path& file, std::chrono::milliseconds timeLimit);
  ~SqliteGroupCommit();
  SqliteGroupCommit(const SqliteGroupCommit&) = delete;
  SqliteGroupCommit& operator=(const SqliteGroupCommit&) = delete;

  // Runs `write` inside the next transaction and returns once it is committed; throws what
  // `write` threw, or the failure of the transaction, or StoreUnavailable when the write could
  // not begin by `deadline` (it then never runs). `write` must not begin or end a transaction.
  // Gives how long the write waited for the writer to finish an earlier group; 0 when it
  // was free.
  double Write(const std::function<void(SqlConnection&)>& write, std::chrono::steady_clock::time_point deadline);

  // What keeps writes from the store at the moment, such as another process's lock; nothing
  // while they go through. Never waits for the writer.
  std::optional<std::string> Trouble() const;

 private:
  struct Job {
    const std::function<void(SqlConnection&)>* write = nullptr;
    std::exception_ptr error;
    bool done = false;
    bool waitsForLock = false;  // the one write that may wait for another process's lock
    std::chrono::steady_clock::time_point queued{};
    std::chrono::steady_clock::time_point started{};
    std::chrono::steady_clock::time_point deadline{};
  };
  enum class Begun { Yes, Busy, Failed };

  void Run();
  // Whether the group's transaction was committed.
  bool CommitGroup(std::deque<Job*>& group);
  // Begins the group's transaction, refusing the jobs that may not wait for another process's
  // lock; false when it did not begin (each job left then has its error).
  bool Begin(std::deque<Job*>& group);
  Begun TryBegin(std::deque<Job*>& group, std::chrono::steady_clock::time_point waitUntil);
  // Answers now the jobs of the group that `refuse` gives an error; they leave the group.
  void Refuse(std::deque<Job*>& group, const std::function<std::exception_ptr(const Job&)>& refuse);
  // Notes the failure of a write or commit when it says that the store cannot be written.
  void NoteWriteFailure(const std::exception_ptr& failure);

  StoreFileLock lock_;  // first: nothing opens the file while another process writes it
  SqliteConnection connection_;
  std::chrono::milliseconds timeLimit_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<Job*> queue_;
  bool busy_ = false;  // a group is being committed
  bool stopping_ = false;
  // Another process held the write lock when it was last needed; while it does, a write
  // waits for it (`lockWaiter_`) and the others are refused.
  std::atomic<bool> lockedOut_{false};
  bool lockWaiter_ = false;
  StoreWritability writability_{"SQLite"};
  std::thread thread_;
};

}  // namespace glimbo::service

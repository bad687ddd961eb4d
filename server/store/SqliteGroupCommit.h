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
#include <vector>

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
  // Runs a request whole: `work` on the writer's thread inside the next transaction, in a
  // savepoint of its own, and then `done` with nothing once that transaction is committed, or
  // with what `work` threw, the transaction's failure, or StoreUnavailable when it could not
  // begin by `deadline` (it then never runs). While another process holds the write lock,
  // `work` never runs and `done` hears StoreWriterDeclined: no request waits for the lock here
  // with its reads. Returns at once; a refusal may call `done` before that.
  void Post(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done,
            std::chrono::steady_clock::time_point deadline);

  // Whether this thread runs a write inside a group now: its store calls then go straight to
  // Connection(), which sees the group's writes so far.
  bool InsideGroup() const;
  SqlConnection& Connection() { return connection_; }
  // Runs `action` once the current group is committed; dropped if it fails. Only inside a group.
  void AfterCommit(std::function<void()> action);

  // What keeps writes from the store at the moment, such as another process's lock; nothing
  // while they go through. Never waits for the writer.
  std::optional<std::string> Trouble() const;

 private:
  struct Job {
    std::function<void(SqlConnection&)> work;
    std::function<void(std::exception_ptr)> done;
    std::exception_ptr error;
    bool whole = false;         // a request handed over by Post, not one write of Write
    bool waitsForLock = false;  // the one write that may wait for another process's lock
    std::chrono::steady_clock::time_point deadline{};
  };
  enum class Begun { Yes, Busy, Failed };

  // Queues `job`, or refuses it at once while another process holds the write lock.
  void Enqueue(Job job);
  void Run();
  // Whether the group's transaction was committed.
  bool CommitGroup(std::vector<Job>& group);
  // Begins the group's transaction, refusing the jobs that may not wait for another process's
  // lock; false when it did not begin (each job left then has its error).
  bool Begin(std::vector<Job>& group);
  Begun TryBegin(std::vector<Job>& group, std::chrono::steady_clock::time_point waitUntil);
  // Answers now the jobs of the group that `refuse` gives an error; they leave the group.
  static void Refuse(std::vector<Job>& group, const std::function<std::exception_ptr(const Job&)>& refuse);
  // Notes the failure of a write or commit when it says that the store cannot be written.
  void NoteWriteFailure(const std::exception_ptr& failure);

  StoreFileLock lock_;  // first: nothing opens the file while another process writes it
  SqliteConnection connection_;
  std::chrono::milliseconds timeLimit_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Job> queue_;
  bool busy_ = false;  // a group is being committed
  bool stopping_ = false;
  std::vector<std::function<void()>> afterCommit_;  // the writer thread's own
  // Another process held the write lock when it was last needed; while it does, a write
  // waits for it (`lockWaiter_`) and the others are refused.
  std::atomic<bool> lockedOut_{false};
  bool lockWaiter_ = false;
  StoreWritability writability_{"SQLite"};
  std::thread thread_;
};

}  // namespace glimbo::service

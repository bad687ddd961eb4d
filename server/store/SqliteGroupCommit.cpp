#include "server/store/SqliteGroupCommit.h"

#include <algorithm>

#include "server/ops/BackgroundPriority.h"

namespace glimbo::service {
namespace {

// Bounds how long the first write of a group waits behind the others.
constexpr std::size_t kLargestGroup = 256;
// The longest the writer waits for readers to empty the log, between two groups.
constexpr std::chrono::milliseconds kLongestReaderWait{100};

constexpr const char* kLockedOut = "another process holds the SQLite store's write lock";

std::exception_ptr Unavailable(const std::string& why) { return std::make_exception_ptr(StoreUnavailable(why)); }

bool Late(const auto& job) { return std::chrono::steady_clock::now() >= job.deadline; }

}  // namespace

SqliteGroupCommit::SqliteGroupCommit(const std::filesystem::path& file, std::chrono::milliseconds timeLimit)
    : lock_(file), connection_(file, timeLimit), timeLimit_(timeLimit), thread_([this] { Run(); }) {}

SqliteGroupCommit::~SqliteGroupCommit() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  thread_.join();
}

double SqliteGroupCommit::Write(const std::function<void(SqlConnection&)>& write,
                                std::chrono::steady_clock::time_point deadline) {
  Job job;
  job.write = &write;
  job.deadline = deadline;
  std::unique_lock lock(mutex_);
  if (lockedOut_) {
    if (lockWaiter_) throw StoreUnavailable(std::string(kLockedOut) + "; another write waits for it");
    lockWaiter_ = true;
    job.waitsForLock = true;
  }
  const bool behindAnother = busy_;
  job.queued = std::chrono::steady_clock::now();
  queue_.push_back(&job);
  queued_.notify_one();
  finished_.wait(lock, [&] { return job.done; });
  if (job.error) std::rethrow_exception(job.error);
  return behindAnother ? std::chrono::duration<double>(job.started - job.queued).count() : 0.0;
}

std::optional<std::string> SqliteGroupCommit::Trouble() const {
  if (lockedOut_) return std::string(kLockedOut);
  return writability_.Trouble();
}

void SqliteGroupCommit::NoteWriteFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const StoreUnavailable& error) {
    // From the connection, that is the file refusing what was written to it.
    writability_.Refused(error.what());
  } catch (...) {
    // A write the store refused for its own reasons, such as a constraint.
  }
}

void SqliteGroupCommit::Run() {
  // Most of what the writer commits is poll times; a guess waits behind them no longer than
  // the connection threads leave it.
  RunThisThreadInTheBackground();
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    // Every caller waits for its answer, so the queue is empty before the store closes.
    if (queue_.empty()) return;
    std::deque<Job*> group;
    while (!queue_.empty() && group.size() < kLargestGroup) {
      group.push_back(queue_.front());
      queue_.pop_front();
    }
    busy_ = true;
    const auto started = std::chrono::steady_clock::now();
    for (Job* job : group) job->started = started;
    lock.unlock();
    const bool committed = CommitGroup(group);
    lock.lock();
    for (Job* job : group) job->done = true;
    finished_.notify_all();
    // The group's writes are answered first: emptying the log is the writer's own business.
    lock.unlock();
    if (committed) connection_.BoundLog(std::min(kLongestReaderWait, timeLimit_ / 4));
    lock.lock();
    busy_ = false;
  }
}

void SqliteGroupCommit::Refuse(std::deque<Job*>& group, const std::function<std::exception_ptr(const Job&)>& refuse) {
  std::lock_guard lock(mutex_);
  std::erase_if(group, [&](Job* job) {
    job->error = refuse(*job);
    if (!job->error) return false;
    job->done = true;
    return true;
  });
  finished_.notify_all();
}

SqliteGroupCommit::Begun SqliteGroupCommit::TryBegin(std::deque<Job*>& group,
                                                     std::chrono::steady_clock::time_point waitUntil) {
  connection_.WaitForLocksUntil(waitUntil);
  try {
    connection_.Exec("BEGIN IMMEDIATE");
    return Begun::Yes;
  } catch (const StoreConflict&) {
    return Begun::Busy;
  } catch (...) {
    for (Job* job : group) job->error = std::current_exception();
    NoteWriteFailure(std::current_exception());
    return Begun::Failed;
  }
}

bool SqliteGroupCommit::Begin(std::deque<Job*>& group) {
  // Only another process's writer holds the lock from this one (readers never do), so a first
  // try that waits for nothing tells whether one does.
  Begun begun = TryBegin(group, std::chrono::steady_clock::now());
  if (begun == Begun::Busy) {
    {
      std::lock_guard lock(mutex_);
      lockedOut_ = true;
      lockWaiter_ = true;
    }
    // The write that came to wait for the lock, or else the longest queued, waits; the
    // others are refused before they begin.
    const auto waiting = std::find_if(group.begin(), group.end(), [](const Job* job) { return job->waitsForLock; });
    Job* waiter = waiting != group.end() ? *waiting : group.front();
    const auto refused = [] { return Unavailable(std::string(kLockedOut) + "; another write waits for it"); };
    Refuse(group, [&](const Job& job) { return &job == waiter ? nullptr : refused(); });
    // So are those queued before the lock was found held, each of which would keep its worker
    // while the waiter waits; but not one that came to wait for the lock next.
    Refuse(queue_, [&](const Job& job) { return job.waitsForLock ? nullptr : refused(); });
    begun = TryBegin(group, waiter->deadline);
    if (begun == Begun::Busy) waiter->error = Unavailable(std::string(kLockedOut) + " past the store's time limit");
  }
  std::lock_guard lock(mutex_);
  lockWaiter_ = false;
  if (begun == Begun::Yes) lockedOut_ = false;
  return begun == Begun::Yes;
}

bool SqliteGroupCommit::CommitGroup(std::deque<Job*>& group) {
  const auto tooLate = [](const Job& job) {
    return Late(job) ? Unavailable("the store could not take the change within its time limit") : nullptr;
  };
  Refuse(group, tooLate);
  if (group.empty()) {
    // The write that came to wait for another process's lock may have been among them: the
    // next write waits instead, or every write would be refused from then on.
    std::lock_guard lock(mutex_);
    lockWaiter_ = false;
    return false;
  }
  const std::int64_t rowsBefore = connection_.RowsChanged();
  if (!Begin(group)) return false;
  for (Job* job : group) {
    if (!connection_.InsideTransaction()) {
      // An earlier write failed so badly that the transaction is gone: the rest try again.
      job->error = std::make_exception_ptr(StoreConflict("the group's transaction was rolled back"));
      continue;
    }
    // The writes ahead of it may have used up its time.
    if ((job->error = tooLate(*job))) continue;
    try {
      connection_.Exec("SAVEPOINT request");
      (*job->write)(connection_);
      connection_.Exec("RELEASE request");
    } catch (...) {
      job->error = std::current_exception();
      NoteWriteFailure(job->error);
      try {
        connection_.Exec("ROLLBACK TO request");
        connection_.Exec("RELEASE request");
      } catch (...) {
        // SQLite rolled the whole transaction back itself; the COMMIT below reports it.
      }
    }
  }
  try {
    connection_.Exec("COMMIT");
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    NoteWriteFailure(failure);
    try {
      connection_.Exec("ROLLBACK");
    } catch (...) {
      // Nothing was left to roll back.
    }
    for (Job* job : group) {
      if (!job->error) job->error = failure;
    }
    return false;
  }
  // A commit that wrote nothing says nothing of whether the file takes more.
  if (connection_.RowsChanged() != rowsBefore) writability_.ChangeCommitted();
  return true;
}

}  // namespace glimbo::service

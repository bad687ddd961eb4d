#include "server/store/SqliteGroupCommit.h"

#include <algorithm>

namespace glimbo::service {
namespace {

// Bounds how long the first write of a group waits behind the others.
constexpr std::size_t kLargestGroup = 256;
// The longest the writer waits for readers to empty the log, between two groups.
constexpr std::chrono::milliseconds kLongestReaderWait{100};

constexpr const char* kLockedOut = "another process holds the SQLite store's write lock";

std::exception_ptr Unavailable(const std::string& why) { return std::make_exception_ptr(StoreUnavailable(why)); }

std::exception_ptr Declined() {
  return std::make_exception_ptr(StoreWriterDeclined(std::string(kLockedOut) + "; the request runs on its own"));
}

// The refusal of a job whose deadline has come by `now`; null for one that may still begin.
std::exception_ptr LateBy(const auto& job, std::chrono::steady_clock::time_point now) {
  return now >= job.deadline ? Unavailable("the store could not take the change within its time limit") : nullptr;
}

// The writer whose group this thread runs a write of, if any.
thread_local const SqliteGroupCommit* tInsideGroupOf = nullptr;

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

bool SqliteGroupCommit::InsideGroup() const { return tInsideGroupOf == this; }

void SqliteGroupCommit::AfterCommit(std::function<void()> action) { afterCommit_.push_back(std::move(action)); }

void SqliteGroupCommit::Post(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done,
                             std::chrono::steady_clock::time_point deadline) {
  Enqueue(Job{std::move(work), std::move(done), nullptr, true, false, deadline});
}

void SqliteGroupCommit::Enqueue(Job job) {
  std::exception_ptr refusal;
  {
    std::lock_guard lock(mutex_);
    if (lockedOut_ && job.whole) {
      refusal = Declined();
    } else if (lockedOut_ && lockWaiter_) {
      refusal = Unavailable(std::string(kLockedOut) + "; another write waits for it");
    } else {
      if (lockedOut_) {
        lockWaiter_ = true;
        job.waitsForLock = true;
      }
      queue_.push_back(std::move(job));
      queued_.notify_one();
      return;
    }
  }
  // Refused outside the lock: `done` may do anything, such as answer its request.
  job.done(refusal);
}

double SqliteGroupCommit::Write(const std::function<void(SqlConnection&)>& write,
                                std::chrono::steady_clock::time_point deadline) {
  std::mutex waitMutex;
  std::condition_variable committed;
  bool done = false;
  std::exception_ptr error;
  std::chrono::steady_clock::time_point started{};
  const auto queued = std::chrono::steady_clock::now();
  bool behindAnother = false;
  {
    std::lock_guard lock(mutex_);
    behindAnother = busy_;
  }
  Enqueue(Job{[&](SqlConnection& connection) {
                started = std::chrono::steady_clock::now();
                write(connection);
              },
              [&](std::exception_ptr failure) {
                std::lock_guard lock(waitMutex);
                error = failure;
                done = true;
                committed.notify_one();
              },
              nullptr, false, false, deadline});
  std::unique_lock lock(waitMutex);
  committed.wait(lock, [&] { return done; });
  if (error) std::rethrow_exception(error);
  return behindAnother ? std::chrono::duration<double>(started - queued).count() : 0.0;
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
  // The writer runs requests whole, so it keeps the connection threads' priority: below
  // them it would get a sliver of the cores whenever they are busy, and every write waits.
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    // Every caller waits for its answer, so the queue is empty before the store closes.
    if (queue_.empty()) return;
    std::vector<Job> group;
    while (!queue_.empty() && group.size() < kLargestGroup) {
      group.push_back(std::move(queue_.front()));
      queue_.pop_front();
    }
    busy_ = true;
    lock.unlock();
    const bool committed = CommitGroup(group);
    for (Job& job : group) job.done(job.error);
    // The group's writes are answered first: emptying the log is the writer's own business.
    if (committed) connection_.BoundLog(std::min(kLongestReaderWait, timeLimit_ / 4));
    lock.lock();
    busy_ = false;
  }
}

void SqliteGroupCommit::Refuse(std::vector<Job>& group, const std::function<std::exception_ptr(const Job&)>& refuse) {
  std::vector<Job> refused;
  std::erase_if(group, [&](Job& job) {
    job.error = refuse(job);
    if (!job.error) return false;
    refused.push_back(std::move(job));
    return true;
  });
  for (Job& job : refused) job.done(job.error);
}

SqliteGroupCommit::Begun SqliteGroupCommit::TryBegin(std::vector<Job>& group,
                                                     std::chrono::steady_clock::time_point waitUntil) {
  connection_.WaitForLocksUntil(waitUntil);
  try {
    connection_.Exec("BEGIN IMMEDIATE");
    return Begun::Yes;
  } catch (const StoreConflict&) {
    return Begun::Busy;
  } catch (...) {
    for (Job& job : group) job.error = std::current_exception();
    NoteWriteFailure(std::current_exception());
    return Begun::Failed;
  }
}

bool SqliteGroupCommit::Begin(std::vector<Job>& group) {
  // Only another process's writer holds the lock from this one (readers never do), so a first
  // try that waits for nothing tells whether one does.
  Begun begun = TryBegin(group, std::chrono::steady_clock::now());
  if (begun == Begun::Busy) {
    {
      std::lock_guard lock(mutex_);
      lockedOut_ = true;
      lockWaiter_ = true;
      // The writes queued behind the group would wait for the lock too, each keeping its worker
      // meanwhile: they are judged with the group, but for one that came to wait for the lock.
      std::erase_if(queue_, [&](Job& job) {
        const bool judged = !job.waitsForLock;
        if (judged) group.push_back(std::move(job));
        return judged;
      });
    }
    // The requests handed over whole go back, to run on their own. Of the single writes, the
    // one that came to wait for the lock, or else the longest queued, waits; the others are
    // refused before they begin.
    Refuse(group, [](const Job& job) { return job.whole ? Declined() : nullptr; });
    const auto waiting = std::find_if(group.begin(), group.end(), [](const Job& job) { return job.waitsForLock; });
    const std::size_t waiter = waiting != group.end() ? static_cast<std::size_t>(waiting - group.begin()) : 0;
    std::size_t index = 0;
    Refuse(group, [&](const Job&) {
      return index++ == waiter ? nullptr : Unavailable(std::string(kLockedOut) + "; another write waits for it");
    });
    if (!group.empty()) {
      begun = TryBegin(group, group.front().deadline);
      if (begun == Begun::Busy) {
        group.front().error = Unavailable(std::string(kLockedOut) + " past the store's time limit");
      }
    }
  }
  std::lock_guard lock(mutex_);
  lockWaiter_ = false;
  if (begun == Begun::Yes) lockedOut_ = false;
  return begun == Begun::Yes;
}

bool SqliteGroupCommit::CommitGroup(std::vector<Job>& group) {
  // Judged at one moment, so that the write waiting for the lock is let go before any
  // refusal is answered: another may come to wait for it then, or else none ever would.
  const auto now = std::chrono::steady_clock::now();
  const auto lateAtStart = [&](const Job& job) { return LateBy(job, now); };
  if (std::any_of(group.begin(), group.end(), [&](const Job& job) { return job.waitsForLock && lateAtStart(job); })) {
    std::lock_guard lock(mutex_);
    lockWaiter_ = false;
  }
  Refuse(group, lateAtStart);
  const std::int64_t rowsBefore = connection_.RowsChanged();
  if (group.empty() || !Begin(group)) return false;
  afterCommit_.clear();
  tInsideGroupOf = this;
  for (Job& job : group) {
    if (!connection_.InsideTransaction()) {
      // An earlier write failed so badly that the transaction is gone: the rest try again.
      job.error = std::make_exception_ptr(StoreConflict("the group's transaction was rolled back"));
      continue;
    }
    // The writes ahead of it may have used up its time.
    if ((job.error = LateBy(job, std::chrono::steady_clock::now()))) continue;
    try {
      connection_.Exec("SAVEPOINT request");
      job.work(connection_);
      connection_.Exec("RELEASE request");
    } catch (...) {
      job.error = std::current_exception();
      NoteWriteFailure(job.error);
      try {
        connection_.Exec("ROLLBACK TO request");
        connection_.Exec("RELEASE request");
      } catch (...) {
        // SQLite rolled the whole transaction back itself; the COMMIT below reports it.
      }
    }
  }
  tInsideGroupOf = nullptr;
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
    for (Job& job : group) {
      if (!job.error) job.error = failure;
    }
    afterCommit_.clear();
    return false;
  }
  // A commit that wrote nothing says nothing of whether the file takes more.
  if (connection_.RowsChanged() != rowsBefore) writability_.ChangeCommitted();
  for (auto& action : afterCommit_) action();
  afterCommit_.clear();
  return true;
}

}  // namespace glimbo::service

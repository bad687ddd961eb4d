#include "server/store/SqliteGroupCommit.h"

namespace glimbo::service {
namespace {

// Bounds how long the first write of a group waits behind the others.
constexpr std::size_t kLargestGroup = 256;

// The writer whose group this thread runs a write of, if any.
thread_local const SqliteGroupCommit* tInsideGroupOf = nullptr;

}  // namespace

SqliteGroupCommit::SqliteGroupCommit(const std::filesystem::path& file)
    : lock_(file), connection_(file), thread_([this] { Run(); }) {}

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

void SqliteGroupCommit::Post(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Job{std::move(work), std::move(done), nullptr});
  }
  queued_.notify_one();
}

double SqliteGroupCommit::Write(const std::function<void(SqlConnection&)>& write) {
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
  Post(
      [&](SqlConnection& connection) {
        started = std::chrono::steady_clock::now();
        write(connection);
      },
      [&](std::exception_ptr failure) {
        std::lock_guard lock(waitMutex);
        error = failure;
        done = true;
        committed.notify_one();
      });
  std::unique_lock lock(waitMutex);
  committed.wait(lock, [&] { return done; });
  if (error) std::rethrow_exception(error);
  return behindAnother ? std::chrono::duration<double>(started - queued).count() : 0.0;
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
    CommitGroup(group);
    for (Job& job : group) job.done(job.error);
    lock.lock();
    busy_ = false;
  }
}

void SqliteGroupCommit::CommitGroup(std::vector<Job>& group) {
  afterCommit_.clear();
  try {
    connection_.Exec("BEGIN IMMEDIATE");
  } catch (...) {
    for (Job& job : group) job.error = std::current_exception();
    return;
  }
  tInsideGroupOf = this;
  for (Job& job : group) {
    if (!connection_.InsideTransaction()) {
      // An earlier write failed so badly that the transaction is gone: the rest try again.
      job.error = std::make_exception_ptr(StoreConflict("the group's transaction was rolled back"));
      continue;
    }
    try {
      connection_.Exec("SAVEPOINT request");
      job.work(connection_);
      connection_.Exec("RELEASE request");
    } catch (...) {
      job.error = std::current_exception();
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
    try {
      connection_.Exec("ROLLBACK");
    } catch (...) {
      // Nothing was left to roll back.
    }
    for (Job& job : group) {
      if (!job.error) job.error = failure;
    }
    afterCommit_.clear();
    return;
  }
  for (auto& action : afterCommit_) action();
  afterCommit_.clear();
  connection_.BoundLog();
}

}  // namespace glimbo::service

#include "server/store/SqliteGroupCommit.h"

#include "server/ops/BackgroundPriority.h"

namespace glimbo::service {
namespace {

// Bounds how long the first write of a group waits behind the others.
constexpr std::size_t kLargestGroup = 256;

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

double SqliteGroupCommit::Write(const std::function<void(SqlConnection&)>& write) {
  Job job;
  job.write = &write;
  std::unique_lock lock(mutex_);
  const bool behindAnother = busy_;
  job.queued = std::chrono::steady_clock::now();
  queue_.push_back(&job);
  queued_.notify_one();
  finished_.wait(lock, [&] { return job.done; });
  if (job.error) std::rethrow_exception(job.error);
  return behindAnother ? std::chrono::duration<double>(job.started - job.queued).count() : 0.0;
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
    CommitGroup(group);
    lock.lock();
    busy_ = false;
    for (Job* job : group) job->done = true;
    finished_.notify_all();
  }
}

void SqliteGroupCommit::CommitGroup(std::deque<Job*>& group) {
  try {
    connection_.Exec("BEGIN IMMEDIATE");
  } catch (...) {
    for (Job* job : group) job->error = std::current_exception();
    return;
  }
  for (Job* job : group) {
    if (!connection_.InsideTransaction()) {
      // An earlier write failed so badly that the transaction is gone: the rest try again.
      job->error = std::make_exception_ptr(StoreConflict("the group's transaction was rolled back"));
      continue;
    }
    try {
      connection_.Exec("SAVEPOINT request");
      (*job->write)(connection_);
      connection_.Exec("RELEASE request");
    } catch (...) {
      job->error = std::current_exception();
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
    try {
      connection_.Exec("ROLLBACK");
    } catch (...) {
      // Nothing was left to roll back.
    }
    for (Job* job : group) {
      if (!job->error) job->error = failure;
    }
    return;
  }
  connection_.BoundLog();
}

}  // namespace glimbo::service

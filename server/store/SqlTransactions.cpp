#include "server/store/SqlTransactions.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "server/store/RequestArrival.h"

namespace glimbo::service {
namespace {

constexpr int kTransactionAttempts = 5;

const char* BeginStatement(const SqlConnection& connection) {
  return connection.Dialect() == SqlDialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
}

void PauseBeforeAttempt(int attempt) { std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 2)); }

// A change is begun and committed only within the time limit from its request's arrival: one
// that would come later (from an instance that froze, or behind a store or a queue of requests
// that kept it waiting) is refused, so that it is never made after its request was answered.
void RefuseAfter(std::chrono::steady_clock::time_point deadline) {
  if (std::chrono::steady_clock::now() >= deadline) {
    throw StoreUnavailable("the store could not take the change within its time limit");
  }
}

// Ends a transaction that failed, where its connection still can; the failure that got here
// is the one worth reporting.
void RollBack(SqlConnection& connection) {
  if (connection.IsBroken()) return;
  try {
    connection.Exec("ROLLBACK");
  } catch (...) {
    // The connection went away meanwhile, and the transaction with it.
  }
}

}  // namespace

std::string RowLocking(const SqlConnection& connection, std::string_view clause) {
  return connection.Dialect() == SqlDialect::Postgres ? " " + std::string(clause) : std::string();
}

SqlTransactions::SqlTransactions(ConnectionPool::Factory factory, std::size_t poolSize,
                                 std::chrono::milliseconds timeLimit, std::chrono::milliseconds retryPause,
                                 Metrics& metrics, std::unique_ptr<SqliteGroupCommit> writer)
    : metrics_(metrics),
      timeLimit_(timeLimit),
      pool_(std::move(factory), poolSize, timeLimit, std::min(timeLimit, retryPause),
            [&metrics](double seconds) { metrics.RecordPoolWait(seconds); }),
      writer_(std::move(writer)) {}

void SqlTransactions::Transact(const std::function<void(SqlConnection&)>& work) {
  try {
    Attempts(work);
  } catch (const StoreUnavailable&) {
    metrics_.RecordStoreError(StoreErrorKind::Unavailable);
    throw;
  } catch (const StoreConflict&) {
    metrics_.RecordStoreError(StoreErrorKind::Conflict);
    throw;
  } catch (const StoreOutcomeUnknown&) {
    metrics_.RecordStoreError(StoreErrorKind::Unavailable);
    throw;
  } catch (const std::exception&) {
    metrics_.RecordStoreError(StoreErrorKind::Failed);
    throw;
  }
}

void SqlTransactions::Attempts(const std::function<void(SqlConnection&)>& work) {
  if (writer_ && writer_->InsideGroup()) {
    // A request the writer runs: its transactions nest in the request's savepoint, so one
    // that fails undoes only itself, as on its own.
    SqlConnection& connection = writer_->Connection();
    connection.Exec("SAVEPOINT nested");
    try {
      work(connection);
    } catch (...) {
      try {
        connection.Exec("ROLLBACK TO nested");
        connection.Exec("RELEASE nested");
      } catch (...) {
        // The group's transaction is gone; the writer reports it.
      }
      throw;
    }
    connection.Exec("RELEASE nested");
    return;
  }
  if (writer_) {
    const auto deadline = RequestArrival::Deadline(timeLimit_);
    for (int attempt = 1;; ++attempt) {
      try {
        // Waiting for the one writer is the SQLite form of waiting for a free connection.
        const double waited = writer_->Write(work, deadline);
        if (waited > 0) metrics_.RecordPoolWait(waited);
        return;
      } catch (const StoreConflict&) {
        if (attempt >= kTransactionAttempts) throw;
        PauseBeforeAttempt(attempt);
      }
    }
  }
  TransactOnPool(work);
}

void SqlTransactions::TransactOnPool(const std::function<void(SqlConnection&)>& work) {
  const auto deadline = RequestArrival::Deadline(timeLimit_);
  bool ranAgain = false;
  for (int attempt = 1;; ++attempt) {
    std::optional<StoreCommitInDoubt> doubt;
    {
      auto connection = pool_.Borrow();
      const std::int64_t rowsBefore = connection->RowsChanged();
      try {
        RefuseAfter(deadline);
        connection->Exec(BeginStatement(*connection));
        work(*connection);
        RefuseAfter(deadline);
      } catch (const StoreConflict&) {
        RollBack(*connection);
        if (attempt >= kTransactionAttempts) throw;
        PauseBeforeAttempt(attempt);
        continue;
      } catch (const StoreTimedOut&) {
        RollBack(*connection);
        throw;
      } catch (const StoreCannotWrite& error) {
        RollBack(*connection);
        writability_.Refused(error.what());
        throw;
      } catch (const StoreUnavailable&) {
        // The transaction never reached its COMMIT, so the lost connection took it along: it
        // runs once more on a new connection.
        if (ranAgain || !connection->IsBroken()) {
          RollBack(*connection);
          throw;
        }
        ranAgain = true;
        continue;
      } catch (...) {
        RollBack(*connection);
        throw;
      }
      try {
        connection->Exec("COMMIT");
        // A commit that changed nothing says nothing of whether the database has room.
        if (connection->RowsChanged() != rowsBefore) writability_.ChangeCommitted();
        return;
      } catch (const StoreConflict&) {
        // A commit that conflicts is rolled back.
        if (attempt >= kTransactionAttempts) throw;
        PauseBeforeAttempt(attempt);
        continue;
      } catch (const StoreCommitInDoubt& error) {
        doubt.emplace(error);
      }
    }
    // The lost connection is back in the pool: another one asks what became of the commit.
    switch (OutcomeOf(*doubt)) {
      case CommitOutcome::Committed:
        return;
      case CommitOutcome::RolledBack:
        if (ranAgain) throw StoreUnavailable(doubt->what());
        ranAgain = true;
        break;
      case CommitOutcome::Unknown:
        throw StoreOutcomeUnknown(std::string(doubt->what()) + "; whether the change was committed is not known");
    }
  }
}

CommitOutcome SqlTransactions::OutcomeOf(const StoreCommitInDoubt& doubt) {
  // The time limit starts again: finding out is worth a wait that the change itself was not.
  const auto deadline = std::chrono::steady_clock::now() + timeLimit_;
  for (;;) {
    try {
      auto connection = pool_.Borrow();
      return connection->OutcomeOf(doubt, deadline);
    } catch (const StoreUnavailable&) {
      if (std::chrono::steady_clock::now() >= deadline) return CommitOutcome::Unknown;
    }
  }
}

SqlRows SqlTransactions::Run(std::string_view sql, const SqlParams& params) {
  return InTransaction([&](SqlConnection& connection) { return connection.Exec(sql, params); });
}

SqlRows SqlTransactions::Read(std::string_view sql, const SqlParams& params) {
  // Inside a request the writer runs, a read sees what the request wrote before it.
  if (writer_ && writer_->InsideGroup()) return writer_->Connection().Exec(sql, params);
  bool ranAgain = false;
  for (int attempt = 1;; ++attempt) {
    auto connection = pool_.Borrow();
    try {
      return connection->Exec(sql, params);
    } catch (const StoreTimedOut&) {
      throw;
    } catch (const StoreUnavailable&) {
      // A read changes nothing: one whose connection was lost runs once more on a new one.
      if (ranAgain || !connection->IsBroken()) throw;
      ranAgain = true;
    } catch (const StoreConflict&) {
      if (attempt >= kTransactionAttempts) throw;
      PauseBeforeAttempt(attempt);
    }
  }
}

bool SqlTransactions::RunInNextCommit(std::function<void()> request, std::function<void(std::exception_ptr)> done) {
  if (!writer_) return false;
  writer_->Post([request = std::move(request)](SqlConnection&) { request(); }, std::move(done),
                std::chrono::steady_clock::now() + timeLimit_);
  return true;
}

void SqlTransactions::AfterCommit(std::function<void()> action) {
  if (writer_ && writer_->InsideGroup()) {
    writer_->AfterCommit(std::move(action));
  } else {
    action();
  }
}

StoreHealth SqlTransactions::Health() const {
  StoreHealth health;
  health.up = pool_.Up();
  if (!health.up) health.error = pool_.LastError();
  if (const auto trouble = writer_ ? writer_->Trouble() : writability_.Trouble(); health.up && trouble) {
    health.up = false;
    health.error = *trouble;
  }
  health.connectionFailures = pool_.Failures();
  return health;
}

}  // namespace glimbo::service

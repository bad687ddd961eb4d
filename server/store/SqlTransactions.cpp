#include "server/store/SqlTransactions.h"

#include <algorithm>
#include <thread>

namespace glimbo::service {
namespace {

constexpr int kTransactionAttempts = 5;
constexpr std::chrono::milliseconds kDeadConnectionFailure{50};
// While the store is down, a new connection is tried at most this often.
constexpr std::chrono::milliseconds kRetryPause{1000};

const char* BeginStatement(const SqlConnection& connection) {
  return connection.Dialect() == SqlDialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
}

void PauseBeforeAttempt(int attempt) { std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 2)); }

}  // namespace

std::string RowLocking(const SqlConnection& connection, std::string_view clause) {
  return connection.Dialect() == SqlDialect::Postgres ? " " + std::string(clause) : std::string();
}

SqlTransactions::SqlTransactions(ConnectionPool::Factory factory, std::size_t poolSize,
                                 std::chrono::milliseconds timeLimit, Metrics& metrics,
                                 std::unique_ptr<SqliteGroupCommit> writer)
    : metrics_(metrics),
      pool_(std::move(factory), poolSize, timeLimit, std::min(timeLimit, kRetryPause),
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
    for (int attempt = 1;; ++attempt) {
      try {
        // Waiting for the one writer is the SQLite form of waiting for a free connection.
        const double waited = writer_->Write(work);
        if (waited > 0) metrics_.RecordPoolWait(waited);
        return;
      } catch (const StoreConflict&) {
        if (attempt >= kTransactionAttempts) throw;
        PauseBeforeAttempt(attempt);
      }
    }
  }
  for (int attempt = 1;; ++attempt) {
    auto connection = pool_.Borrow();
    try {
      connection->Exec(BeginStatement(*connection));
    } catch (const StoreUnavailable&) {
      // A pooled connection that died while idle: nothing ran, so a fresh one may try.
      if (attempt >= 2) throw;
      continue;
    }
    try {
      work(*connection);
      connection->Exec("COMMIT");
      return;
    } catch (const StoreConflict&) {
      if (!connection->IsBroken()) connection->Exec("ROLLBACK");
      if (attempt >= kTransactionAttempts) throw;
      PauseBeforeAttempt(attempt);
    } catch (...) {
      if (!connection->IsBroken()) {
        try {
          connection->Exec("ROLLBACK");
        } catch (...) {
          // The original failure is the one worth reporting.
        }
      }
      throw;
    }
  }
}

SqlRows SqlTransactions::Run(std::string_view sql, const SqlParams& params) {
  return InTransaction([&](SqlConnection& connection) { return connection.Exec(sql, params); });
}

SqlRows SqlTransactions::Read(std::string_view sql, const SqlParams& params) {
  // Inside a request the writer runs, a read sees what the request wrote before it.
  if (writer_ && writer_->InsideGroup()) return writer_->Connection().Exec(sql, params);
  for (int attempt = 1;; ++attempt) {
    const auto started = std::chrono::steady_clock::now();
    auto connection = pool_.Borrow();
    try {
      return connection->Exec(sql, params);
    } catch (const StoreUnavailable&) {
      // A pooled connection that died while idle fails at once; a read may try a fresh one.
      // One that went silent has used up the time limit already.
      if (attempt >= 2 || std::chrono::steady_clock::now() - started > kDeadConnectionFailure) throw;
    } catch (const StoreConflict&) {
      if (attempt >= kTransactionAttempts) throw;
      PauseBeforeAttempt(attempt);
    }
  }
}

bool SqlTransactions::RunInNextCommit(std::function<void()> request, std::function<void(std::exception_ptr)> done) {
  if (!writer_) return false;
  writer_->Post([request = std::move(request)](SqlConnection&) { request(); }, std::move(done));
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
  health.connectionFailures = pool_.Failures();
  return health;
}

}  // namespace glimbo::service

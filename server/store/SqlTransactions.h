#pragma once
// How the SQL store runs its statements. Work that writes runs inside one transaction: on
// SQLite through its one writer, on PostgreSQL on a pooled connection. It runs again when
// another transaction got in the way, and once more on a new connection when its connection
// was lost before its COMMIT (a database restart ends every connection; the server then rolls
// back what it had not committed). A read that changes nothing needs no explicit transaction
// (one round trip) and on SQLite no writer; it too runs once more when its connection was
// lost. Neither runs again after the store used up the time limit (StoreTimedOut).
//
// A failure thrown from here means the change was not made and will not be: a write is begun
// and committed only within the time limit from its request's arrival (RequestArrival), and when the connection is lost
// with its COMMIT on the way, another connection finds out whether it was committed (it then counts as done) or rolled
// back (it then runs once more, as above). When nobody can tell in time, that is StoreOutcomeUnknown, never a failure.
// A transaction that fails for good is counted as a store error.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "server/ops/Metrics.h"
#include "server/store/ConnectionPool.h"
#include "server/store/SqliteGroupCommit.h"
#include "server/store/Store.h"
#include "server/store/StoreWritability.h"

namespace glimbo::service {

class SqlTransactions {
 public:
  // `timeLimit` bounds the wait for a free connection, `retryPause` the pauses between
  // attempts to reconnect to a store that is down; errors and waits are counted in
  // `metrics`. With a `writer` (SQLite), the pool's connections only read and every write
  // goes through the writer.
  SqlTransactions(ConnectionPool::Factory factory, std::size_t poolSize, std::chrono::milliseconds timeLimit,
                  std::chrono::milliseconds retryPause, Metrics& metrics, std::unique_ptr<SqliteGroupCommit> writer);

  // Runs `work(SqlConnection&)` as one transaction and gives what it returned. `work` may run
  // more than once, so it changes nothing outside the database but what it returns.
  template <typename Work>
  auto InTransaction(Work&& work) {
    using Result = decltype(work(std::declval<SqlConnection&>()));
    if constexpr (std::is_void_v<Result>) {
      Transact([&](SqlConnection& db) { work(db); });
    } else {
      std::optional<Result> result;
      Transact([&](SqlConnection& db) { result.emplace(work(db)); });
      return std::move(*result);
    }
  }
  // One statement in a transaction of its own.
  SqlRows Run(std::string_view sql, const SqlParams& params = {});
  // One statement that changes nothing.
  SqlRows Read(std::string_view sql, const SqlParams& params = {});

  // Store::RunInNextCommit and Store::AfterCommit.
  bool RunInNextCommit(std::function<void()> request, std::function<void(std::exception_ptr)> done);
  void AfterCommit(std::function<void()> action);

  // What the last use of the store found, a store that cannot be written included
  // (StoreWritability); never waits for it.
  StoreHealth Health() const;

 private:
  void Transact(const std::function<void(SqlConnection&)>& work);
  void Attempts(const std::function<void(SqlConnection&)>& work);
  void TransactOnPool(const std::function<void(SqlConnection&)>& work);
  // What became of a transaction whose COMMIT was in doubt, asked on another connection.
  CommitOutcome OutcomeOf(const StoreCommitInDoubt& doubt);

  Metrics& metrics_;
  std::chrono::milliseconds timeLimit_;
  ConnectionPool pool_;
  std::unique_ptr<SqliteGroupCommit> writer_;
  // Of the changes made on the pool (PostgreSQL); the SQLite writer keeps its own.
  StoreWritability writability_{"PostgreSQL"};
};

// A row-locking clause, such as "FOR UPDATE SKIP LOCKED", where the dialect has row locks
// (PostgreSQL); nothing on SQLite, whose write transaction holds the whole file.
std::string RowLocking(const SqlConnection& connection, std::string_view clause);

}  // namespace glimbo::service

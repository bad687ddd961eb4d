#pragma once
// One connection to a SQL database, as the store speaks to it: statements with "$1", "$2"
// ... placeholders (both SQLite and PostgreSQL read them) and values bound separately, never
// spliced into the text. Rows come back as text fields, which both backends can give.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glimbo::service {

enum class SqlDialect { Sqlite, Postgres };

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlParams = std::vector<SqlValue>;

class SqlRow {
 public:
  explicit SqlRow(std::vector<std::optional<std::string>> fields) : fields_(std::move(fields)) {}
  bool IsNull(std::size_t column) const { return !fields_.at(column).has_value(); }
  // A NULL reads as 0 or the empty text.
  std::int64_t Int(std::size_t column) const;
  std::string Text(std::size_t column) const;

 private:
  std::vector<std::optional<std::string>> fields_;
};

using SqlRows = std::vector<SqlRow>;

// The database cannot be reached, or the connection was lost: the request may be retried
// later, and the service reports itself degraded meanwhile.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The store's one writer gave back a request handed to it whole without running it (another
// process holds the write lock): run as a request of its own, its reads need no writer.
class StoreWriterDeclined : public StoreUnavailable {
 public:
  using StoreUnavailable::StoreUnavailable;
};

// The store did not answer within the time limit (a statement cut off or cancelled): unlike a
// lost connection, trying again at once would only wait as long again.
class StoreTimedOut : public StoreUnavailable {
 public:
  using StoreUnavailable::StoreUnavailable;
};

// The database's storage refused a change (a full disk, a file made read-only): reads go on,
// and the health check says the store cannot be written until a change is written again.
class StoreCannotWrite : public StoreUnavailable {
 public:
  using StoreUnavailable::StoreUnavailable;
};

// Another transaction got in the way (a deadlock, a serialization failure, a busy file):
// running the same transaction again is safe.
class StoreConflict : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Which transaction a server ran, to ask after it from another connection.
struct TransactionId {
  std::int64_t number = 0;  // 0: none known
  int backendPid = 0;
};

// The connection was lost while its COMMIT was on the way: the server may have committed the
// transaction, or not. Another connection can find out (SqlConnection::OutcomeOf).
class StoreCommitInDoubt : public std::runtime_error {
 public:
  StoreCommitInDoubt(const std::string& what, TransactionId transaction)
      : std::runtime_error(what), transaction_(transaction) {}
  const TransactionId& Transaction() const { return transaction_; }

 private:
  TransactionId transaction_;
};

// Nobody could find out in time whether a change was committed. The service must then not
// answer that it failed, nor that it was made.
class StoreOutcomeUnknown : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class CommitOutcome { Committed, RolledBack, Unknown };

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual SqlDialect Dialect() const = 0;
  // A COMMIT whose connection is lost on the way throws StoreCommitInDoubt.
  virtual SqlRows Exec(std::string_view sql, const SqlParams& params = {}) = 0;
  // True once the connection was lost; the pool then replaces it.
  virtual bool IsBroken() const = 0;
  // Rows inserted, updated or deleted on this connection since it was opened.
  virtual std::int64_t RowsChanged() const = 0;
  // Asked on another connection to the same database: what became of the transaction whose
  // COMMIT was in doubt. Waits no longer than until `deadline` for it to end, then answers
  // Unknown; so does a database that cannot tell.
  virtual CommitOutcome OutcomeOf(const StoreCommitInDoubt&, std::chrono::steady_clock::time_point) {
    return CommitOutcome::Unknown;
  }
};

}  // namespace glimbo::service

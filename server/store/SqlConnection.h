#pragma once
// One connection to a SQL database, as the store speaks to it: statements with "$1", "$2"
// ... placeholders (both SQLite and PostgreSQL read them) and values bound separately, never
// spliced into the text. Rows come back as text fields, which both backends can give.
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

// The store did not answer within the time limit (a statement cut off or cancelled): unlike a
// lost connection, trying again at once would only wait as long again.
class StoreTimedOut : public StoreUnavailable {
 public:
  using StoreUnavailable::StoreUnavailable;
};

// Another transaction got in the way (a deadlock, a serialization failure, a busy file):
// running the same transaction again is safe.
class StoreConflict : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual SqlDialect Dialect() const = 0;
  virtual SqlRows Exec(std::string_view sql, const SqlParams& params = {}) = 0;
  // True once the connection was lost; the pool then replaces it.
  virtual bool IsBroken() const = 0;
};

}  // namespace glimbo::service

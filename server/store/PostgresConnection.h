#pragma once
// The PostgreSQL backend, through libpqxx: statements run one by one outside libpqxx's own
// transaction objects, so the store's BEGIN and COMMIT frame them exactly as on SQLite.
#include <chrono>
#include <memory>
#include <string>

#include "server/store/SqlConnection.h"
#include "server/store/StatementWatchdog.h"

namespace glimbo::service {

// How long the service waits for PostgreSQL. Without a watchdog the connection relies on the
// server's statement timeout and on TCP keepalives alone.
struct PostgresTimeouts {
  std::chrono::milliseconds limit{5000};
  std::shared_ptr<StatementWatchdog> watchdog;
};

// The URL with libpq's connection time limit and TCP keepalives added, unless it sets them
// itself. They bound connecting and notice a peer that is gone; a peer that is there but
// silent is the watchdog's business.
std::string PostgresUrlWithTimeouts(const std::string& url, std::chrono::milliseconds limit);

class PostgresConnection final : public SqlConnection {
 public:
  // Throws StoreUnavailable when the database cannot be reached within the time limit:
  // connecting, and every statement afterwards, waits no longer than that (a statement a
  // moment longer, so that the server can cancel it first), and a connection whose server
  // fell silent is cut.
  explicit PostgresConnection(const std::string& url, PostgresTimeouts timeouts = {});
  ~PostgresConnection() override;

  SqlDialect Dialect() const override { return SqlDialect::Postgres; }
  // "BEGIN" also learns the new transaction's number, in the same round trip, so that a
  // COMMIT in doubt can be asked after.
  SqlRows Exec(std::string_view sql, const SqlParams& params = {}) override;
  bool IsBroken() const override { return broken_; }
  std::int64_t RowsChanged() const override { return rowsChanged_; }
  // From the server's record of transactions (txid_status). A transaction still in progress
  // lives on in a session whose client is gone: that session is ended, which commits the
  // transaction if its COMMIT had arrived and rolls it back otherwise.
  CommitOutcome OutcomeOf(const StoreCommitInDoubt& doubt, std::chrono::steady_clock::time_point deadline) override;

 private:
  struct Session;  // the libpqxx connection, kept out of this header
  SqlRows Watched(std::string_view sql, const SqlParams& params);
  SqlRows Run(std::string_view sql, const SqlParams& params);

  std::unique_ptr<Session> session_;
  PostgresTimeouts timeouts_;
  bool broken_ = false;
  std::int64_t rowsChanged_ = 0;
  TransactionId transaction_;  // of the last BEGIN
};

}  // namespace glimbo::service

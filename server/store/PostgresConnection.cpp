#include "server/store/PostgresConnection.h"

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

#include <pqxx/pqxx>

namespace glimbo::service {
namespace {

// SQLSTATE classes that mean "run the transaction again": serialization failure, deadlock.
bool IsRetryable(const std::string& state) { return state == "40001" || state == "40P01"; }
// A statement the server cancelled, such as one past statement_timeout.
bool IsCancelled(const std::string& state) { return state == "57014"; }
// The server could not write to its disk: disk_full.
bool IsDiskFull(const std::string& state) { return state == "53100"; }

// The server gets the first chance to cancel a slow statement; the watchdog cuts the
// connection only this much later, when the server has not answered at all.
constexpr std::chrono::milliseconds kWatchdogGrace{1000};

// txid_current() counts transactions past the 32-bit wraparound; a session shows the number
// of its transaction within the current epoch.
constexpr std::int64_t kTransactionNumbersPerEpoch = std::int64_t{1} << 32;
// How often a session being ended is looked at again.
constexpr std::chrono::milliseconds kTerminationPoll{5};

// The first line of a PostgreSQL error. The lines after it (DETAIL, the statement) can
// hold the values of the row, such as a player's id, which must not reach a log line.
std::string Headline(const char* message) {
  std::string text(message);
  if (const auto end = text.find('\n'); end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace

std::string PostgresUrlWithTimeouts(const std::string& url, std::chrono::milliseconds limit) {
  const auto seconds = std::max<std::int64_t>(2, (limit.count() + 999) / 1000);
  const std::pair<const char*, std::string> parameters[] = {
      {"connect_timeout", std::to_string(seconds)},
      {"keepalives", "1"},
      {"keepalives_idle", std::to_string(std::max<std::int64_t>(1, seconds / 2))},
      {"keepalives_interval", "1"},
      {"keepalives_count", "3"},
      {"tcp_user_timeout", std::to_string(seconds * 1000)},
  };
  std::string augmented = url;
  for (const auto& [name, value] : parameters) {
    if (url.find(std::string(name) + "=") != std::string::npos) continue;
    augmented += augmented.find('?') == std::string::npos ? '?' : '&';
    augmented += std::string(name) + "=" + value;
  }
  return augmented;
}

struct PostgresConnection::Session {
  explicit Session(const std::string& url) : connection(url) {}
  pqxx::connection connection;
  // The store runs the same few statements all day: each is parsed and planned once per
  // connection and then only executed.
  std::map<std::string, std::string, std::less<>> prepared;

  const std::string& PreparedName(std::string_view sql) {
    if (auto found = prepared.find(sql); found != prepared.end()) return found->second;
    std::string name = "glimbo_" + std::to_string(prepared.size() + 1);
    connection.prepare(name, std::string(sql));
    return prepared.emplace(std::string(sql), std::move(name)).first->second;
  }
};

PostgresConnection::PostgresConnection(const std::string& url, PostgresTimeouts timeouts)
    : timeouts_(std::move(timeouts)) {
  try {
    session_ = std::make_unique<Session>(PostgresUrlWithTimeouts(url, timeouts_.limit));
  } catch (const pqxx::broken_connection& error) {
    throw StoreUnavailable(std::string("cannot connect to PostgreSQL: ") + error.what());
  }
  const std::string limit = std::to_string(timeouts_.limit.count());
  Exec("SET statement_timeout = " + limit);
  // A transaction left open by an instance that lost its network frees its row locks.
  Exec("SET idle_in_transaction_session_timeout = " + std::to_string(2 * timeouts_.limit.count()));
}

PostgresConnection::~PostgresConnection() = default;

SqlRows PostgresConnection::Exec(std::string_view sql, const SqlParams& params) {
  if (broken_) throw StoreUnavailable("the PostgreSQL connection was lost");
  if (sql == "BEGIN") {
    const SqlRows begun = Watched("BEGIN; SELECT txid_current()", {});
    transaction_ = {begun.empty() ? 0 : begun.front().Int(0), session_->connection.backendpid()};
    return {};
  }
  try {
    return Watched(sql, params);
  } catch (const StoreUnavailable& error) {
    // The server may have received the COMMIT and committed, its answer lost on the way.
    if (sql == "COMMIT" && broken_) throw StoreCommitInDoubt(error.what(), transaction_);
    throw;
  }
}

CommitOutcome PostgresConnection::OutcomeOf(const StoreCommitInDoubt& doubt,
                                            std::chrono::steady_clock::time_point deadline) {
  const TransactionId& transaction = doubt.Transaction();
  if (transaction.number == 0) return CommitOutcome::Unknown;
  for (;;) {
    const SqlRows status = Exec("SELECT txid_status($1)", {transaction.number});
    const std::string state = status.empty() ? std::string() : status.front().Text(0);
    if (state == "committed") return CommitOutcome::Committed;
    if (state == "aborted") return CommitOutcome::RolledBack;
    // Nothing: a number too old for the server to remember.
    if (state != "in progress" || std::chrono::steady_clock::now() >= deadline) return CommitOutcome::Unknown;
    // Only while that session still runs the transaction: its pid may be another's later.
    Exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = $1 AND backend_xid::text::bigint = $2",
         {std::int64_t{transaction.backendPid}, transaction.number % kTransactionNumbersPerEpoch});
    std::this_thread::sleep_for(kTerminationPoll);
  }
}

SqlRows PostgresConnection::Watched(std::string_view sql, const SqlParams& params) {
  if (!timeouts_.watchdog) return Run(sql, params);
  const auto watch = timeouts_.watchdog->Start(session_->connection.sock(),
                                               std::chrono::steady_clock::now() + timeouts_.limit + kWatchdogGrace);
  try {
    return Run(sql, params);
  } catch (const StoreUnavailable&) {
    if (!watch.Expired()) throw;
    throw StoreTimedOut("PostgreSQL did not answer within " + std::to_string(timeouts_.limit.count()) + " ms");
  }
}

SqlRows PostgresConnection::Run(std::string_view sql, const SqlParams& params) {
  // libpq takes every value as text; a NULL is a null pointer.
  std::vector<std::string> texts;
  texts.reserve(params.size());
  for (const SqlValue& value : params) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
      texts.push_back(std::to_string(*number));
    else if (const auto* text = std::get_if<std::string>(&value))
      texts.push_back(*text);
    else
      texts.emplace_back();
  }
  std::vector<const char*> pointers;
  pointers.reserve(params.size());
  for (std::size_t i = 0; i < params.size(); ++i) {
    pointers.push_back(std::holds_alternative<std::nullptr_t>(params[i]) ? nullptr : texts[i].c_str());
  }
  try {
    pqxx::nontransaction work(session_->connection);
    // Transaction control and session settings go as plain text; everything else as a
    // prepared statement.
    const bool control =
        sql.substr(0, 5) == "BEGIN" || sql == "COMMIT" || sql == "ROLLBACK" || sql.substr(0, 4) == "SET ";
    const pqxx::result result =
        control ? work.exec(std::string(sql))
                : work.exec_prepared(session_->PreparedName(sql), pqxx::prepare::make_dynamic_params(pointers));
    rowsChanged_ += result.affected_rows();
    SqlRows rows;
    rows.reserve(result.size());
    for (const auto& row : result) {
      std::vector<std::optional<std::string>> fields;
      fields.reserve(row.size());
      for (const auto& field : row) {
        if (field.is_null())
          fields.emplace_back(std::nullopt);
        else
          fields.emplace_back(std::string(field.c_str(), field.size()));
      }
      rows.emplace_back(std::move(fields));
    }
    return rows;
  } catch (const pqxx::broken_connection& error) {
    broken_ = true;
    throw StoreUnavailable(std::string("the PostgreSQL connection was lost: ") + error.what());
  } catch (const pqxx::in_doubt_error& error) {
    broken_ = true;
    throw StoreUnavailable(std::string("a PostgreSQL commit is in doubt: ") + error.what());
  } catch (const pqxx::sql_error& error) {
    if (IsRetryable(error.sqlstate())) throw StoreConflict(Headline(error.what()));
    if (IsCancelled(error.sqlstate())) {
      // The store is too slow to serve: a fresh connection is tried after a pause.
      broken_ = true;
      throw StoreTimedOut("PostgreSQL cancelled a statement: " + Headline(error.what()));
    }
    if (IsDiskFull(error.sqlstate())) throw StoreCannotWrite("PostgreSQL cannot write: " + Headline(error.what()));
    throw std::runtime_error("PostgreSQL refused a statement: " + Headline(error.what()));
  }
}

}  // namespace glimbo::service

#include "server/store/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <thread>

namespace glimbo::service {

namespace {

// The automatic checkpoint runs at about 4 MB of log (1000 pages); past four times that,
// BoundLog waits for the readers.
constexpr std::uintmax_t kLargestLogBytes = 16 * 1024 * 1024;
// How often a statement that waits for a lock tries it again.
constexpr std::chrono::milliseconds kLockPoll{2};

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit), walFile_(file.string() + "-wal"), logBound_(kLargestLogBytes) {
  const int code =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    Close();
    throw StoreUnavailable("cannot open the SQLite store " + file.string() + ": " + message);
  }
  sqlite3_busy_handler(db_, &SqliteConnection::KeepWaiting, this);
  // SQLite opened the file but has read none of it yet: the settings find out whether it can
  // be a store, and may need descriptors of their own (the log and its index).
  try {
    Configure();
  } catch (...) {
    Close();
    throw;
  }
}

void SqliteConnection::Configure() {
  Exec("PRAGMA journal_mode=WAL");
  // Every commit reaches the disk before it is answered; group commit shares that flush
  // among the requests of one transaction.
  Exec("PRAGMA synchronous=FULL");
  Exec("PRAGMA wal_autocheckpoint=1000");
  // A log emptied by a checkpoint shrinks back to this size.
  Exec("PRAGMA journal_size_limit=4194304");
  Exec("PRAGMA foreign_keys=ON");
  // SQLite's own page cache (2 MB by default) holds less than a flush of poll times touches
  // in the matches of tens of thousands of players, so every commit read those pages from the
  // file again. Pages are cached only as they are read, so a small store stays small.
  Exec("PRAGMA cache_size=-16384");
}

void SqliteConnection::WaitForLocksUntil(std::chrono::steady_clock::time_point until) { waitUntil_ = until; }

int SqliteConnection::KeepWaiting(void* connection, int attempts) {
  auto* self = static_cast<SqliteConnection*>(connection);
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0) self->busySince_ = now;
  const auto until = self->waitUntil_.value_or(self->busySince_ + self->timeLimit_);
  if (now >= until) return 0;
  std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kLockPoll, until - now));
  return 1;
}

void SqliteConnection::BoundLog(std::chrono::milliseconds readerWait) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(walFile_, error);
  if (error) return;
  if (bytes <= kLargestLogBytes) logBound_ = kLargestLogBytes;
  if (bytes <= logBound_) return;
  WaitForLocksUntil(std::chrono::steady_clock::now() + readerWait);
  // A checkpoint that cannot wait for every reader moves what it can and leaves the rest.
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  const std::uintmax_t left = std::filesystem::file_size(walFile_, error);
  if (!error && left > kLargestLogBytes) logBound_ = left + kLargestLogBytes;
}

bool SqliteConnection::InsideTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

std::int64_t SqliteConnection::RowsChanged() const { return sqlite3_total_changes64(db_); }

SqliteConnection::~SqliteConnection() { Close(); }

void SqliteConnection::Close() {
  for (auto& [text, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteConnection::Fail(int code, std::string_view what) const {
  const std::string message = std::string(what) + ": " + sqlite3_errmsg(db_);
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw StoreConflict(message);
  // The file cannot be opened, read or written: a full disk, a failing one, a file made read-only.
  if (code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_READONLY) {
    throw StoreUnavailable(message);
  }
  throw std::runtime_error(message);
}

sqlite3_stmt* SqliteConnection::Prepared(std::string_view sql) {
  if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  if (code != SQLITE_OK) Fail(code, "preparing a statement");
  statements_.emplace(std::string(sql), statement);
  return statement;
}

SqlRows SqliteConnection::Exec(std::string_view sql, const SqlParams& params) {
  sqlite3_stmt* statement = Prepared(sql);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  // "$n" placeholders are named parameters to SQLite: bind each by its name so their order of
  // appearance in the text does not matter.
  for (std::size_t i = 0; i < params.size(); ++i) {
    const std::string name = "$" + std::to_string(i + 1);
    const int index = sqlite3_bind_parameter_index(statement, name.c_str());
    if (index == 0) continue;
    int code = SQLITE_OK;
    if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
      code = sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&params[i])) {
      code = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
      code = sqlite3_bind_null(statement, index);
    }
    if (code != SQLITE_OK) Fail(code, "binding a value");
  }
  SqlRows rows;
  const int columns = sqlite3_column_count(statement);
  for (;;) {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) break;
    if (code != SQLITE_ROW) {
      sqlite3_reset(statement);
      Fail(code, "running a statement");
    }
    std::vector<std::optional<std::string>> fields;
    fields.reserve(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
      if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        fields.emplace_back(std::nullopt);
      } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        fields.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
      }
    }
    rows.emplace_back(std::move(fields));
  }
  sqlite3_reset(statement);
  return rows;
}

}  // namespace glimbo::service

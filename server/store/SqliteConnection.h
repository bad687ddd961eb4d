#pragma once
// The SQLite backend: one database file, written in WAL mode so readers never block the
// writer and a crash cannot leave a half-written transaction behind. A committed
// transaction is on the disk: it survives a crash of the service and a power cut. The one
// writer (SqliteGroupCommit) also moves the log into the file as it grows, so the log
// stays a few MB under any load.
//
// A lock that another process holds (a maintenance session writing, or a reader that keeps
// the log from being emptied) is waited for no longer than the store's time limit: the
// statement then fails with StoreConflict, as SQLite's busy answer.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/store/SqlConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace glimbo::service {

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& file,
                            std::chrono::milliseconds timeLimit = std::chrono::milliseconds(5000));

  // Until `until`, a statement that finds a lock held waits for it; then it fails. Until the
  // next call; at first, the time limit from each statement's start.
  void WaitForLocksUntil(std::chrono::steady_clock::time_point until);
  // After a commit: when the log has grown past its bound in spite of the automatic
  // checkpoints (readers kept them from finishing), waits for the readers, at most
  // `readerWait`, and empties it. Readers that keep it from that (another process's long read)
  // are waited for again only once the log has grown as much again.
  void BoundLog(std::chrono::milliseconds readerWait);
  // False once a failure made SQLite roll the open transaction back by itself.
  bool InsideTransaction() const;
  std::int64_t RowsChanged() const override;
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
  SqlRows Exec(std::string_view sql, const SqlParams& params = {}) override;
  bool IsBroken() const override { return false; }

 private:
  void Configure();
  // Finalizes every statement and closes the file.
  void Close();
  sqlite3_stmt* Prepared(std::string_view sql);
  [[noreturn]] void Fail(int code, std::string_view what) const;
  // SQLite's busy handler: whether to try the lock again.
  static int KeepWaiting(void* connection, int attempts);

  sqlite3* db_ = nullptr;
  std::chrono::milliseconds timeLimit_;
  std::optional<std::chrono::steady_clock::time_point> waitUntil_;  // none: the time limit
  std::chrono::steady_clock::time_point busySince_{};               // when the lock was first found held
  // Statements are prepared once per text and reused: the store runs the same few all day.
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  std::filesystem::path walFile_;
  std::uintmax_t logBound_;  // the log size at which BoundLog next empties the log
};

}  // namespace glimbo::service

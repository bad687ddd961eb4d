#pragma once
// The SQLite backend: one database file, written in WAL mode so readers never block the
// writer and a crash cannot leave a half-written transaction behind. A committed
// transaction is on the disk: it survives a crash of the service and a power cut. The one
// writer (SqliteGroupCommit) also moves the log into the file as it grows, so the log
// stays a few MB under any load.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "server/store/SqlConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace glimbo::service {

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& file);

  // After a commit: when the log has grown past its bound in spite of the automatic
  // checkpoints (readers kept them from finishing), waits for the readers and empties it.
  void BoundLog();
  // False once a failure made SQLite roll the open transaction back by itself.
  bool InsideTransaction() const;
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

  sqlite3* db_ = nullptr;
  // Statements are prepared once per text and reused: the store runs the same few all day.
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  std::filesystem::path walFile_;
};

}  // namespace glimbo::service

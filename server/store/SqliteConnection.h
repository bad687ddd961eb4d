#pragma once
// The SQLite backend: one database file, written in WAL mode so readers never block the
// writer and a crash cannot leave a half-written transaction behind. A committed
// transaction survives a crash of the service; a power cut may lose the last moments.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "server/store/SqlConnection.h"
#include "server/store/SqliteCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace glimbo::service {

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(const std::filesystem::path& file);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
  SqlRows Exec(std::string_view sql, const SqlParams& params = {}) override;
  bool IsBroken() const override { return false; }

 private:
  sqlite3_stmt* Prepared(std::string_view sql);
  [[noreturn]] void Fail(int code, std::string_view what) const;

  sqlite3* db_ = nullptr;
  // Statements are prepared once per text and reused: the store runs the same few all day.
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  std::unique_ptr<SqliteCheckpointer> checkpointer_;
};

}  // namespace glimbo::service

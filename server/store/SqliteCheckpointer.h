#pragma once
// Moves the SQLite log (WAL) into the database file from a background thread, on its own
// connection, so that no request waits for the disk flushes a checkpoint needs. Passive
// checkpoints never block the writer.
#include <chrono>
#include <filesystem>
#include <memory>

#include "server/ops/PeriodicTask.h"

struct sqlite3;

namespace glimbo::service {

class SqliteCheckpointer {
 public:
  SqliteCheckpointer(const std::filesystem::path& file, std::chrono::milliseconds interval);
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

 private:
  void Checkpoint();

  sqlite3* db_ = nullptr;
  std::unique_ptr<PeriodicTask> task_;
};

}  // namespace glimbo::service

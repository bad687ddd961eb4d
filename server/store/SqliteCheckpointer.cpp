#include "server/store/SqliteCheckpointer.h"

#include <sqlite3.h>

#include "server/store/SqlConnection.h"

namespace glimbo::service {

SqliteCheckpointer::SqliteCheckpointer(const std::filesystem::path& file, std::chrono::milliseconds interval) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(db_);
    throw StoreUnavailable("cannot open the SQLite store for checkpoints: " + file.string());
  }
  sqlite3_busy_timeout(db_, 1000);
  task_ = std::make_unique<PeriodicTask>(interval, [this] { Checkpoint(); });
}

SqliteCheckpointer::~SqliteCheckpointer() {
  task_.reset();
  // A last pass leaves a short log behind for the next start.
  Checkpoint();
  sqlite3_close(db_);
}

void SqliteCheckpointer::Checkpoint() {
  // A busy or failed pass is simply tried again at the next beat.
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace glimbo::service

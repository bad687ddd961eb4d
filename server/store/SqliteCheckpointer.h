#pragma once
// Moves the SQLite log (WAL) into the database file from a background thread, on its own
// connection, so that no request waits for the disk flushes a checkpoint needs. Passive
// checkpoints never block the writer.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace glimbo::service {

class SqliteCheckpointer {
 public:
  SqliteCheckpointer(const std::filesystem::path& file, std::chrono::milliseconds interval);
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

 private:
  void Run();

  sqlite3* db_ = nullptr;
  std::chrono::milliseconds interval_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace glimbo::service

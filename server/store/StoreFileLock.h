#pragma once
// The lock that makes one process the only writer of a SQLite store: an exclusive flock on
// a file beside it ("glimbo-service.db.lock"), which names the process that holds it. A
// second instance on the same file would keep matches, lobby and poll times in its memory
// that the first never hears of, so it must not start. The lock ends with the process, even
// one killed with -9, so a crash leaves nothing to clean up.
#include <filesystem>

namespace glimbo::service {

class StoreFileLock {
 public:
  // Throws, naming the lock's file and its holder, when another process holds it.
  explicit StoreFileLock(const std::filesystem::path& store);
  ~StoreFileLock();
  StoreFileLock(const StoreFileLock&) = delete;
  StoreFileLock& operator=(const StoreFileLock&) = delete;

  static std::filesystem::path LockFileOf(const std::filesystem::path& store);

 private:
  int fd_ = -1;
};

}  // namespace glimbo::service

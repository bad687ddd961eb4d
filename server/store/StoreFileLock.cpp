/*
 * Takes an exclusive flock on the store's lock file in the constructor and holds it through the
 * open descriptor until the destructor closes it. The file's content is the holder's pid, read
 * back to word the refusal. The file stays on disk afterwards, so its presence alone does not mean
 * the store is in use.
 */
#include "server/store/StoreFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace glimbo::service {
namespace {

// The holder's pid as it wrote it, or "?" when the file holds none.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t length = pread(fd, text, sizeof text - 1, 0);
  std::string holder(text, length > 0 ? static_cast<std::size_t>(length) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder.empty() ? "?" : holder;
}

}  // namespace

std::filesystem::path StoreFileLock::LockFileOf(const std::filesystem::path& store) { return store.string() + ".lock"; }

StoreFileLock::StoreFileLock(const std::filesystem::path& store) {
  const std::filesystem::path file = LockFileOf(store);
  // No O_TRUNC: this runs before the lock is won, so it would wipe the running holder's pid.
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) throw std::runtime_error("cannot open the store's lock " + file.string() + ": " + std::strerror(errno));
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, since the calls below may change errno.
    const int error = errno;
    const std::string holder = HolderOf(fd_);
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(fd_);
    fd_ = -1;
    if (error != EWOULDBLOCK) {
      throw std::runtime_error("cannot lock the store's lock " + file.string() + ": " + std::strerror(error));
    }
    throw std::runtime_error("the SQLite store " + store.string() + " is in use by another glimbo-service (pid " +
                             holder + " holds its lock " + file.string() +
                             "); one instance serves a SQLite store, several need PostgreSQL");
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  // Only a note for whoever is refused next: the flock is what counts.
  if (ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

StoreFileLock::~StoreFileLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace glimbo::service

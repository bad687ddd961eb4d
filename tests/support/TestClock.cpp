/*
 * Keeps a millisecond offset in a shared file mapping and adds it to the system clock, so an
 * advance reaches every process that maps the file.
 */
#include "tests/support/TestClock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <stdexcept>

namespace glimbo::testing {

TestClock::TestClock(std::filesystem::path file) : file_(std::move(file)) {
  const int fd = open(file_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // A new or truncated file is empty, and touching a mapped page past its end would raise SIGBUS.
  const bool sized = fd >= 0 && ftruncate(fd, sizeof(std::int64_t)) == 0;
  void* mapped = sized ? mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
  // The mapping stays valid without the descriptor.
  if (fd >= 0) close(fd);
  if (mapped == MAP_FAILED) throw std::runtime_error("no test clock at " + file_.string());
  ahead_ = new (mapped) std::atomic<std::int64_t>(0);
}

TestClock::~TestClock() { munmap(ahead_, sizeof(std::int64_t)); }

void TestClock::Advance(std::chrono::milliseconds by) { ahead_->fetch_add(by.count()); }

std::int64_t TestClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + ahead_->load();
}

}  // namespace glimbo::testing

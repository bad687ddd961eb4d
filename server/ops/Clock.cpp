#include "server/ops/Clock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace glimbo::service {
namespace {

// The test and the service share the number through the file's pages.
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

// The test's offset, mapped from its file so that every raise shows at once; none when no
// test drives the clock.
const std::atomic<std::int64_t>* TestOffset() {
  static const std::atomic<std::int64_t>* const offset = []() -> const std::atomic<std::int64_t>* {
    const char* path = std::getenv("GLIMBO_TEST_CLOCK");
    if (path == nullptr || *path == '\0') return nullptr;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat file {};
    const bool whole = fd >= 0 && fstat(fd, &file) == 0 && file.st_size >= static_cast<off_t>(sizeof(std::int64_t));
    void* mapped = whole ? mmap(nullptr, sizeof(std::int64_t), PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    if (fd >= 0) close(fd);
    // A test that asked for a driven clock and does not get one would wait in vain.
    if (mapped == MAP_FAILED) throw std::runtime_error(std::string("GLIMBO_TEST_CLOCK cannot be read: ") + path);
    return static_cast<const std::atomic<std::int64_t>*>(mapped);
  }();
  return offset;
}

}  // namespace

std::int64_t TestClockAheadMs() {
  const auto* offset = TestOffset();
  return offset == nullptr ? 0 : offset->load(std::memory_order_relaxed);
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + TestClockAheadMs();
}

}  // namespace glimbo::service

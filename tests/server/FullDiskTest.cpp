// The disk under the SQLite store fills up: writes fail with 503, reads go on, and the health
// check that a load balancer asks says the store cannot be written until it can again.
//
// The full disk is a limit on the size of the files the service may write (RLIMIT_FSIZE, set
// on the running service), which needs no privilege, unlike a small file system mounted for
// the test: SQLite meets a file that may not grow as it meets a full disk, with a write that
// fails (SQLITE_FULL, or SQLITE_IOERR for the kernel's EFBIG).
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "tests/server/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

class FullDiskTest : public ServiceTest {
 protected:
  static void LimitFileSize(pid_t pid, rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);
  }
};

TEST_P(FullDiskTest, AStoreThatCannotBeWrittenIsNotReady) {
  // A file that may not grow signals the writer (SIGXFSZ) as well; a full disk does not.
  auto& service = StartService({"--analytics-rate-kb", "0"}, {"sh", "-c", "trap '' XFSZ; exec \"$@\"", "sh"});
  const std::string uid = NewUid();
  Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Before Full"}});

  std::uintmax_t largest = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder_)) {
    if (file.is_regular_file()) largest = std::max(largest, file.file_size());
  }
  LimitFileSize(service.Pid(), largest + 256 * 1024);
  const std::string event = R"({"event":"Test","filler":")" + std::string(4000, 'x') + R"("})";
  std::string batch = "[" + event;
  for (int i = 1; i < 50; ++i) batch += "," + event;
  batch += "]";
  HttpAnswer refused;
  for (int i = 0; i < 200 && refused.status != 503; ++i) {
    refused = PostRaw(service.AnalyticsUrl() + "events.php", batch);
    ASSERT_TRUE(refused.status == 200 || refused.status == 503) << refused.status << " " << refused.body;
  }
  ASSERT_EQ(refused.status, 503) << "the store never filled up";
  const HttpAnswer health = Get(service.BaseUrl() + "/healthz");
  EXPECT_EQ(health.status, 503);
  EXPECT_NE(health.body.find("cannot be written"), std::string::npos) << health.body;
  EXPECT_EQ(Send(service, "get_multiplayer_stats.php", {{"uid", uid}, {"lang", "English"}}).status, 200)
      << "reads go on";

  // Room again: the service's own periodic writes find it out.
  LimitFileSize(service.Pid(), RLIM_INFINITY);
  HttpAnswer healthy;
  for (int i = 0; i < 50 && healthy.status != 200; ++i) {
    std::this_thread::sleep_for(100ms);
    healthy = Get(service.BaseUrl() + "/healthz");
  }
  EXPECT_EQ(healthy.status, 200) << healthy.body;
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", batch).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, FullDiskTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

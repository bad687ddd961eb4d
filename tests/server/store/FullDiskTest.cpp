// The disk under the store fills up: writes fail with 503, reads go on, and the health check
// that a load balancer asks says the store cannot be written until it can again.
//
// On SQLite the full disk is a limit on the size of the files the service may write
// (RLIMIT_FSIZE, set on the running service), which needs no privilege, unlike a small file
// system mounted for the test: SQLite meets a file that may not grow as it meets a full disk,
// with a write that fails (SQLITE_FULL, or SQLITE_IOERR for the kernel's EFBIG). PostgreSQL
// writes its files itself and takes such a limit for an error of its own, so there the
// database lives on a small file system of its own (a tmpfs tablespace, which only root may
// mount; elsewhere that case is skipped) and the server meets a real full disk.
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "tests/support/Eventually.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using glimbo::testing::Eventually;
using namespace std::chrono_literals;

class FullDiskTest : public ServiceTest {
 protected:
  void TearDown() override {
    // The small file system goes once nothing uses it, before the test's folder does.
    if (mounted_) {
      if (service_) service_->Stop();
      cluster_.reset();
      umount2(smallDisk_.c_str(), 0);
    }
    ServiceTest::TearDown();
  }

  // The service, on a store with room for what it has written so far (the nickname of `uid`
  // among it) and little more.
  ServiceProcess& StartWithLittleRoom(const std::string& uid) {
    if (GetParam() == Backend::Sqlite) {
      // A file that may not grow signals the writer (SIGXFSZ) as well; a full disk does not.
      auto& service = StartService({"--analytics-rate-kb", "0"}, {"sh", "-c", "trap '' XFSZ; exec \"$@\"", "sh"});
      Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Before Full"}});
      std::uintmax_t largest = 0;
      for (const auto& file : std::filesystem::recursive_directory_iterator(folder_)) {
        if (file.is_regular_file()) largest = std::max(largest, file.file_size());
      }
      LimitFileSize(service.Pid(), largest + kRoom);
      limited_ = service.Pid();
      return service;
    }
    cluster_->MoveDatabase(StoreSetting(), smallDisk_);
    auto& service = StartService({"--analytics-rate-kb", "0"});
    service_ = &service;
    Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Before Full"}});
    struct statvfs disk {};
    EXPECT_EQ(statvfs(smallDisk_.c_str(), &disk), 0);
    ResizeSmallDisk((disk.f_blocks - disk.f_bfree) * disk.f_frsize + kRoom);
    return service;
  }
  // Mounts the small file system for PostgreSQL's database; false where that is not allowed.
  bool MountSmallDisk() {
    smallDisk_ = folder_ / "small-disk";
    std::filesystem::create_directory(smallDisk_);
    const passwd* server = getpwnam("nobody");  // the user pg-cluster runs the server as under root
    if (geteuid() != 0 || !server) return false;
    const std::string options = "size=64m,mode=0700,uid=" + std::to_string(server->pw_uid);
    mounted_ = mount("glimbo-small-disk", smallDisk_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    return mounted_;
  }
  void MakeRoom() {
    if (GetParam() == Backend::Sqlite) {
      LimitFileSize(limited_, RLIM_INFINITY);
    } else {
      ResizeSmallDisk(64 << 20);
    }
  }

 private:
  static constexpr std::uintmax_t kRoom = 256 * 1024;

  static void LimitFileSize(pid_t pid, rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);
  }
  void ResizeSmallDisk(std::uintmax_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    ASSERT_EQ(mount("glimbo-small-disk", smallDisk_.c_str(), "tmpfs", MS_REMOUNT, options.c_str()), 0)
        << std::strerror(errno);
  }

  std::filesystem::path smallDisk_;
  bool mounted_ = false;
  ServiceProcess* service_ = nullptr;  // on the small file system
  pid_t limited_ = 0;
};

TEST_P(FullDiskTest, AStoreThatCannotBeWrittenIsNotReady) {
  if (GetParam() == Backend::Postgres && !MountSmallDisk()) {
    GTEST_SKIP() << "a small file system for the database can be mounted by root only";
  }
  const std::string uid = NewUid();
  auto& service = StartWithLittleRoom(uid);
  // Letters at random, which PostgreSQL cannot compress away.
  std::mt19937 random(std::random_device{}());
  std::string filler(4000, 'a');
  for (char& letter : filler) letter = static_cast<char>('a' + random() % 26);
  const std::string event = R"({"event":"Test","filler":")" + filler + R"("})";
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
  MakeRoom();
  EXPECT_TRUE(Eventually([&] { return Get(service.BaseUrl() + "/healthz").status == 200; }))
      << Get(service.BaseUrl() + "/healthz").body;
  EXPECT_EQ(PostRaw(service.AnalyticsUrl() + "events.php", batch).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, FullDiskTest, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

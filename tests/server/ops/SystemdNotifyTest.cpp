// The service as a systemd unit of Type=notify sees it: ready once it serves, alive while its
// connection threads turn, reloading on SIGHUP and stopping on SIGTERM, each said on the
// socket systemd names.
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// The socket systemd would listen on; reads wait at most five seconds.
class NotifySocket {
 public:
  explicit NotifySocket(const std::filesystem::path& path) : path_(path), fd_(socket(AF_UNIX, SOCK_DGRAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const timeval limit{5, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  ~NotifySocket() { close(fd_); }

  // The next message that is not in `skipping`, or empty when none comes in time.
  std::string Next(const std::set<std::string>& skipping = {}) {
    for (;;) {
      char buffer[256];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) return {};
      std::string message(buffer, static_cast<std::size_t>(n));
      if (!skipping.count(message)) return message;
    }
  }

 private:
  std::filesystem::path path_;
  int fd_;
};

class SystemdNotifyTest : public ServiceTest {};

TEST_P(SystemdNotifyTest, TheServiceTellsSystemdItIsReadyAliveReloadingAndStopping) {
  NotifySocket systemd(folder_ / "notify");
  // A watchdog of 0.4 s: the service says it is alive every 0.2 s.
  auto& service = StartService({}, {"env", "NOTIFY_SOCKET=" + (folder_ / "notify").string(), "WATCHDOG_USEC=400000"});
  EXPECT_EQ(systemd.Next(), "READY=1");
  EXPECT_EQ(systemd.Next(), "WATCHDOG=1");
  EXPECT_EQ(systemd.Next(), "WATCHDOG=1") << "and again";
  ASSERT_EQ(kill(service.Pid(), SIGHUP), 0);
  EXPECT_EQ(systemd.Next({"WATCHDOG=1"}), "RELOADING=1");
  EXPECT_EQ(systemd.Next({"WATCHDOG=1"}), "READY=1");
  EXPECT_EQ(Get(service.BaseUrl() + "/livez").body, "{\"status\":\"ok\"}");
  EXPECT_EQ(service.Stop(), 0);
  EXPECT_EQ(systemd.Next({"WATCHDOG=1"}), "STOPPING=1");
}

INSTANTIATE_TEST_SUITE_P(Backends, SystemdNotifyTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing

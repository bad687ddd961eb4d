#pragma once
// A real glimbo-service for the game's tests: its own process on a loopback port, with a
// throw-away data folder, stopped with SIGTERM when the object goes. It can be stopped and
// started again on the same port with the same store, as an outage would. Its log (all runs,
// one JSON object per line) is printed when it does not come up.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace glimbo::testing {

class LocalService {
 public:
  // Starts on the port (a free one by default) and waits until /healthz answers. `logLevel` is
  // the service's --log-level.
  explicit LocalService(int port = FreePort(), std::string logLevel = "warning");
  ~LocalService();
  LocalService(const LocalService&) = delete;
  LocalService& operator=(const LocalService&) = delete;

  int Port() const { return port_; }
  // The base URLs of the game service and of the analytics service, ending in "/".
  std::string GameUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pemble-app-v2/"; }
  std::string AnalyticsUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pemble-app/analytics/"; }

  // Ends the process and waits for it; its folder stays.
  void Stop();
  // Starts it again after Stop(), on the same port with the same store.
  void Start();

  std::filesystem::path LogFile() const { return folder_ / "service.log"; }
  std::filesystem::path StoreFile() const { return folder_ / "glimbo-service.db"; }

  // A loopback port nobody listens on at the moment of asking.
  static int FreePort();

 private:
  int port_;
  std::string logLevel_;
  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

}  // namespace glimbo::testing

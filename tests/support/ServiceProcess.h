#pragma once
// A real glimbo-service process on a loopback port, started for a test and stopped with
// SIGTERM at its end. Its output goes to a log file, which is printed when it does not come up.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace glimbo::testing {

class ServiceProcess {
 public:
  struct Options {
    // Everything but --port: the data folder, the content, the store and so on.
    std::vector<std::string> arguments;
    std::filesystem::path logFile;
    // 0 takes a free port, and another one should someone else take it first.
    int port = 0;
    // The service speaks HTTPS (the arguments name its certificate, trusted with
    // TrustCertificate beforehand).
    bool https = false;
    // NAME=VALUE entries the service gets beside the test's own environment, such as a
    // TestClock's.
    std::vector<std::string> environment{};
  };

  // Starts the service and waits until /healthz answers; throws when it does not come up.
  // A launcher, such as {"prlimit", "--nofile=64", "--"}, runs the service in its stead.
  explicit ServiceProcess(Options options, std::vector<std::string> launcher = {});
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  std::string BaseUrl() const { return (https_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_); }
  // The game service base URL, ending in "/".
  std::string GameUrl() const { return BaseUrl() + "/pemble-app-v2/"; }
  std::string AnalyticsUrl() const { return BaseUrl() + "/pemble-app/analytics/"; }

  // SIGTERM, then waits; returns the exit status (-1 when it did not end by itself).
  int Stop();
  // SIGKILL, as a crash would end it.
  void Kill();

  static std::filesystem::path Executable();
  // A loopback port nobody listens on at the moment of asking.
  static int FreePort();

 private:
  // One attempt on port_: the running child, or -1 when it ended or never answered.
  pid_t Launch(const Options& options, const std::vector<std::string>& launcher);

  pid_t pid_ = -1;
  int port_ = 0;
  bool https_ = false;
};

}  // namespace glimbo::testing

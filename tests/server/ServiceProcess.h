#pragma once
// A real glimbo-service process on a free loopback port, started for a test and stopped with
// SIGTERM at its end. Its log goes to a file that is printed when the test fails.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace glimbo::service::testing {

class ServiceProcess {
 public:
  // Starts the service with these arguments (plus --port) and waits until /healthz answers,
  // over HTTPS when `https` is set (trust its certificate with TrustCertificate first). A
  // launcher, such as {"prlimit", "--nofile=64", "--"}, runs the service in its stead.
  ServiceProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile, bool https = false,
                 const std::vector<std::string>& launcher = {});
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
  static int FreePort();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  bool https_ = false;
  std::filesystem::path logFile_;
};

}  // namespace glimbo::service::testing

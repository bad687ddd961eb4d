#pragma once
// An nginx load balancer for a test: the repository's example configuration
// (packaging/nginx/glimbo-balancer.conf) with its instance ports and listening port
// replaced, run in a folder of its own and stopped at the end.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace glimbo::service::testing {

class NginxProcess {
 public:
  // Balances over the instances on these loopback ports; waits until it answers /healthz.
  NginxProcess(const std::filesystem::path& folder, const std::vector<int>& instancePorts);
  ~NginxProcess();
  NginxProcess(const NginxProcess&) = delete;
  NginxProcess& operator=(const NginxProcess&) = delete;

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string GameUrl() const { return BaseUrl() + "/pemble-app-v2/"; }
  // nginx's own error log, for a failing test.
  std::string ErrorLog() const;

  static std::filesystem::path ExampleConfig();

 private:
  std::filesystem::path folder_;
  int port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace glimbo::service::testing

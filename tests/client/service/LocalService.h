#pragma once
// A real glimbo-service for the game's tests: its own process on a loopback port, with a
// throw-away data folder, stopped with SIGTERM when the object goes. Its log is printed when
// it does not come up.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace glimbo::testing {

class LocalService {
 public:
  struct Options {
    // The word content the service plays with: the game's own by default.
    std::filesystem::path contentDir = GLIMBO_CONTENT_DIR;
    // More command-line settings, such as {"--match-seconds", "3"}.
    std::vector<std::string> arguments;
  };

  // Starts on the port (a free one by default) and waits until /healthz answers.
  explicit LocalService(int port = FreePort()) : LocalService(Options{}, port) {}
  explicit LocalService(const Options& options, int port = FreePort());
  ~LocalService();
  LocalService(const LocalService&) = delete;
  LocalService& operator=(const LocalService&) = delete;

  int Port() const { return port_; }
  // The game service base URL, ending in "/".
  std::string GameUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pemble-app-v2/"; }

  // A loopback port nobody listens on at the moment of asking.
  static int FreePort();

 private:
  int port_;
  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

}  // namespace glimbo::testing

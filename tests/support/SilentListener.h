#pragma once
// A loopback port that takes connections and never answers: the kernel completes the
// handshake, nobody reads. A request sent there waits until its time limit.
#include <string>

namespace glimbo::testing {

class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  // A game service base URL on this port.
  std::string GameUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pemble-app-v2/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace glimbo::testing

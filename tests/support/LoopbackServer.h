#pragma once
// tests/support/loopback_server.py on a free loopback port while the object lives: fixed
// answers of the kinds the real service never gives (the script names what each path does).
#include <string>
#include <vector>

#include "tests/support/BackgroundProcess.h"

namespace glimbo::testing {

class LoopbackServer {
 public:
  // Arguments of the script: "--record" FILE, "--cert" FILE "--key" FILE.
  explicit LoopbackServer(const std::vector<std::string>& arguments = {});

  int Port() const { return std::stoi(process_.FirstLine()); }
  // "http://127.0.0.1:PORT" followed by the path.
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + process_.FirstLine() + path; }

 private:
  BackgroundProcess process_;
};

}  // namespace glimbo::testing

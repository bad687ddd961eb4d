#pragma once
// A helper program for a test (a loopback server, a virtual display) that runs while the
// object lives and is terminated with it. The first line it prints tells where to reach it.
#include <sys/types.h>

#include <string>
#include <vector>

namespace glimbo::testing {

class BackgroundProcess {
 public:
  explicit BackgroundProcess(const std::vector<std::string>& command);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  const std::string& FirstLine() const { return firstLine_; }

 private:
  pid_t pid_ = -1;
  std::string firstLine_;
};

}  // namespace glimbo::testing

#pragma once
// Another game on this machine, started by a test as a program of its own and ended with the
// object. What it prints is read line by line without blocking, so the test's own game keeps
// running its frames while it waits.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace glimbo::testing {

class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& command);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // The next whole line it printed, if one has come.
  std::optional<std::string> TryReadLine();
  // Every line it printed so far, for a failure message.
  const std::string& Output() const { return output_; }
  // True once it ended by itself.
  bool HasEnded();

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
  std::string pending_;
  std::string output_;
};

}  // namespace glimbo::testing

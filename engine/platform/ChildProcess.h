#pragma once
// A program started without a shell: each argument reaches it exactly as given. Its standard
// input receives `input` and then ends; it inherits nothing else of ours but stdout/stderr.
// The caller polls for its end without blocking.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo {

class ChildProcess {
 public:
  // `command[0]` is looked up on PATH. Throws std::system_error when it cannot be started.
  ChildProcess(const std::vector<std::string>& command, std::string_view input);

  // The exit code once the program has ended (128 + the signal when a signal ended it);
  // nothing while it runs.
  std::optional<int> PollExit();
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

}  // namespace glimbo

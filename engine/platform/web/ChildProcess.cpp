// A page starts no programs: every start fails as a program missing from PATH would, so the
// services built on programs (the desktop's user timers) find none and the game does their
// work itself.
#include "engine/platform/ChildProcess.h"

#include <cerrno>
#include <system_error>

namespace glimbo {

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::string_view) {
  throw std::system_error(ENOENT, std::generic_category(), command.empty() ? "no program" : command.front());
}

std::optional<int> ChildProcess::PollExit() { return exitCode_; }

}  // namespace glimbo

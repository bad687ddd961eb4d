/*
 * Starts a program with posix_spawnp, feeds its standard input through a socket pair and later
 * collects its exit code. The constructor sends the input before it returns; our end of the socket
 * then closes with its local owner, which is how the child sees the end of its input. PollExit
 * afterwards reaps the child and remembers the code.
 */
#include "engine/platform/ChildProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/platform/FileDescriptor.h"

extern char** environ;

namespace glimbo {
namespace {

// Spawn file actions freed on every path.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

void SendAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // A socket rather than a pipe: MSG_NOSIGNAL keeps a child that exits early from killing
    // the game with SIGPIPE.
    const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return;  // the child stopped reading; its exit code tells the rest
    }
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::string_view input) {
  if (command.empty()) throw std::invalid_argument("ChildProcess: no program");
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  FileDescriptor ours(ends[0]);
  FileDescriptor theirs(ends[1]);

  SpawnActions actions;
  posix_spawn_file_actions_adddup2(actions.Get(), theirs.Get(), STDIN_FILENO);
  // The copy on standard input survives exec, unlike the close-on-exec originals. This closes
  // everything from descriptor 3 up, including descriptors opened elsewhere without that flag.
  posix_spawn_file_actions_addclosefrom_np(actions.Get(), STDERR_FILENO + 1);

  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int error = posix_spawnp(&pid_, argv[0], actions.Get(), nullptr, argv.data(), environ);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);

  // While our copy of the child's end is open, sending to a child that has exited would not fail,
  // so it closes first.
  theirs.Close();
  SendAll(ours.Get(), input);
}

std::optional<int> ChildProcess::PollExit() {
  // waitpid reports an ended child just once, so later calls answer from the stored code.
  if (exitCode_) return exitCode_;
  int status = 0;
  const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
  if (ended == pid_) {
    // A child ended by signal 9 gives 128 + 9 = 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else if (ended < 0 && errno != EINTR) {
    exitCode_ = 127;  // nothing left to wait for
  }
  return exitCode_;
}

}  // namespace glimbo

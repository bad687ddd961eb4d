/*
 * Runs another program as a child process with its standard output on a pipe, and hands that
 * output over one line at a time. The constructor spawns the child and keeps the read end;
 * TryReadLine drains the pipe into a full log and a buffer of lines not yet handed out. HasEnded
 * reaps the child and remembers it, so the destructor signals and waits only for a child still
 * running.
 */
#include "tests/client/multiplayer/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace glimbo::testing {

GameProcess::GameProcess(const std::vector<std::string>& command) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the game process");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 drops the close-on-exec flag on the copy, so standard output survives the exec while both
  // original pipe ends close in the child.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  out_ = pipeEnds[0];
  if (failed != 0) {
    close(out_);
    throw std::runtime_error("cannot start " + command.front());
  }
  fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
}

GameProcess::~GameProcess() {
  if (!HasEnded()) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  close(out_);
}

std::optional<std::string> GameProcess::TryReadLine() {
  char buffer[4096];
  for (ssize_t n; (n = read(out_, buffer, sizeof buffer)) > 0;) {
    pending_.append(buffer, static_cast<size_t>(n));
    output_.append(buffer, static_cast<size_t>(n));
  }
  const size_t end = pending_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = pending_.substr(0, end);
  // With "ab\ncd" pending, end is 2: "ab" is returned and "cd" stays until its newline comes.
  pending_.erase(0, end + 1);
  return line;
}

bool GameProcess::HasEnded() {
  if (!ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_) ended_ = true;
  return ended_;
}

}  // namespace glimbo::testing

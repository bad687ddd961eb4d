/*
 * Spawns a command with its standard output on a pipe and blocks until the first line is complete
 * or the output ends; the destructor sends SIGTERM and reaps the child.
 */
#include "tests/support/BackgroundProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace glimbo::testing {

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& command) {
  std::vector<std::string> arguments = command;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or the read below would never see end of file when the
  // child exits without printing.
  close(output[1]);
  if (error != 0) {
    close(output[0]);
    throw std::runtime_error("cannot start " + command[0]);
  }
  char c = 0;
  while (read(output[0], &c, 1) == 1 && c != '\n') firstLine_ += c;
  close(output[0]);
  // A blank first line counts as nothing too. The destructor does not run after a throwing
  // constructor, so the child is ended and reaped here.
  if (firstLine_.empty()) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error(command[0] + " printed nothing");
  }
}

BackgroundProcess::~BackgroundProcess() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace glimbo::testing

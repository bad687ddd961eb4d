/*
 * Runs the service as a child process: starts it, waits until it answers, and ends it. The
 * constructor chooses a port for each attempt and calls Launch, which returns a pid only for a
 * child that came up. The other methods turn on pid_: above 0 it names a child still to be reaped,
 * and Stop and Kill set it to -1 after waitpid, so that a second call does nothing and no reused
 * pid is signalled.
 */
#include "tests/support/ServiceProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tests/support/BlockingHttp.h"
#include "tests/support/Eventually.h"
#include "tests/support/PortHolder.h"

extern char** environ;

namespace glimbo::testing {
namespace {

// The limit holds for one attempt, so three attempts on free ports can take about 60 seconds.
constexpr auto kStartLimit = std::chrono::seconds(20);
constexpr int kAttemptsOnFreePorts = 3;

// WNOHANG keeps waitpid from blocking, so the limit can take effect. On true the child is reaped
// and `status` is set; its pid must not be used again.
bool WaitForExit(pid_t pid, std::chrono::milliseconds limit, int& status) {
  return Eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit, std::chrono::milliseconds(10));
}

}  // namespace

std::filesystem::path ServiceProcess::Executable() {
  return std::filesystem::path(GLIMBO_BINARY_DIR) / "server" / "glimbo-service";
}

// Binding to port 0 makes the system choose a port, which getsockname then reads back. The socket
// is closed before the return, so another process can take the port before the service does; the
// constructor's further attempts cover that.
int ServiceProcess::FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(fd);
  if (!bound) throw std::runtime_error("no free loopback port");
  return ntohs(address.sin_port);
}

ServiceProcess::ServiceProcess(Options options, std::vector<std::string> launcher) : https_(options.https) {
  const int attempts = options.port == 0 ? kAttemptsOnFreePorts : 1;
  for (int attempt = 0; attempt < attempts && pid_ < 0; ++attempt) {
    port_ = options.port == 0 ? FreePort() : options.port;
    pid_ = Launch(options, launcher);
  }
  if (pid_ < 0) {
    // Each attempt appends to the same log, so this prints the output of all of them.
    std::ifstream log(options.logFile);
    std::cerr << log.rdbuf();
    throw std::runtime_error("glimbo-service did not come up on port " + std::to_string(port_));
  }
}

pid_t ServiceProcess::Launch(const Options& options, const std::vector<std::string>& launcher) {
  // With a launcher, its program becomes argv[0] and the service's whole command line follows as
  // its arguments.
  std::vector<std::string> arguments = launcher;
  // No balancer in a test polls readiness or keeps a connection idle for long, so a stop
  // needs no unready time and a short idle one; a test of the stop gives its own.
  arguments.insert(arguments.end(), {Executable().string(), "--port", std::to_string(port_), "--stop-unready-seconds",
                                     "0", "--stop-idle-seconds", "1"});
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of `arguments`, which must not change from here until the spawn.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // posix_spawn, not fork: tests start services from several threads at once, and a forked
  // child of a threaded process may not allocate before it execs.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  // The order matters: stdout has to be the log file already when stderr becomes a copy of it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
  std::vector<std::string> extra = options.environment;
  for (auto& entry : extra) environment.push_back(entry.data());
  environment.push_back(nullptr);
  pid_t child = -1;
  // posix_spawnp looks a bare name such as "prlimit" up in PATH, and returns the error number
  // instead of setting errno.
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);

  int status = 0;
  bool ended = false;
  const bool up = Eventually(
      [&] {
        // An early exit also returns true, to end the polling at once. That is why `ended` is
        // tested before `up` below.
        if (waitpid(child, &status, WNOHANG) == child) return ended = true;
        // An answer alone does not show that this child gave it, since another process may be
        // listening on the port.
        return Get(BaseUrl() + "/healthz").status == 200 && HoldsEveryListenerOn(child, port_);
      },
      kStartLimit);
  if (ended) return -1;  // the port may have been taken
  if (up) return child;
  // A child that never came up is killed and reaped before the next attempt, so none is left
  // running.
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

ServiceProcess::~ServiceProcess() {
  if (pid_ > 0) Stop();
}

// Returns the exit code, so a service that exits with 3 gives 3. One that a signal ended, or that
// needed SIGKILL after 15 seconds, gives -1.
int ServiceProcess::Stop() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  if (!WaitForExit(pid_, std::chrono::seconds(15), status)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits until the child is reaped, so the process is gone when a test goes on to start another on
// the same store.
void ServiceProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace glimbo::testing

/*
 * Starts the service as a child process and ends it again. The constructor picks a port, forks and
 * polls the health endpoint; pid_ is set only once that answers, and Stop, Kill and the destructor
 * act only while it is set. A child must be reaped exactly once, so both ways of ending it reset
 * pid_ to -1 after the wait.
 */
#include "tests/server/ServiceProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "tests/server/HttpClient.h"

namespace glimbo::service::testing {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(20);

// True means the child is already reaped and status is filled in; after false the caller still has
// to reap it.
bool WaitForExit(pid_t pid, std::chrono::milliseconds limit, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

std::filesystem::path ServiceProcess::Executable() {
  return std::filesystem::path(GLIMBO_BINARY_DIR) / "server" / "glimbo-service";
}

int ServiceProcess::FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose, and getsockname reads the choice back. Closing the socket frees
  // the port for the service, but another process can take it first, hence the retries in the
  // constructor.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    throw std::runtime_error("no free port");
  }
  close(fd);
  return ntohs(address.sin_port);
}

ServiceProcess::ServiceProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile, bool https,
                               const std::vector<std::string>& launcher)
    : https_(https), logFile_(logFile) {
  for (int attempt = 0; attempt < 3 && pid_ < 0; ++attempt) {
    port_ = FreePort();
    std::vector<std::string> argv = launcher;
    argv.insert(argv.end(), {Executable().string(), "--port", std::to_string(port_)});
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t child = fork();
    if (child == 0) {
      // Appending keeps the output of earlier attempts in the same file.
      const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      dup2(log, STDERR_FILENO);
      dup2(log, STDOUT_FILENO);
      std::vector<char*> raw;
      // These pointers refer into argv, which must stay unchanged until execvp.
      for (auto& argument : argv) raw.push_back(argument.data());
      raw.push_back(nullptr);
      execvp(raw[0], raw.data());
      // _exit skips the exit handlers and stdio buffers copied from the test process.
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(child, &status, WNOHANG) == child) break;  // it ended: the port may have been taken
      if (Get(BaseUrl() + "/healthz").status == 200) {
        pid_ = child;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A return of 0 means the child still runs after the time limit. If it ended by itself, the
    // loop has reaped it and this gives -1.
    if (pid_ < 0 && waitpid(child, &status, WNOHANG) == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
  }
  if (pid_ < 0) {
    std::ifstream log(logFile_);
    std::cerr << log.rdbuf();
    throw std::runtime_error("glimbo-service did not start");
  }
}

ServiceProcess::~ServiceProcess() {
  if (pid_ > 0) Stop();
}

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
  // Death by a signal gives -1, like a forced kill.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServiceProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  // Waiting makes sure the process is gone before the test goes on.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace glimbo::service::testing

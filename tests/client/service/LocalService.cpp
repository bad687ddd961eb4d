/*
 * Starts the service binary as a child process in a new temporary folder, asks its health address
 * until it answers, and stops it when the object goes. When the health check gives up, the
 * constructor ends the child, prints its log and removes the folder before it throws, because no
 * destructor runs for an object that was not completed. The process id and the folder are what the
 * destructor needs to clean up.
 */
#include "tests/client/service/LocalService.h"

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
#include <thread>
#include <vector>

#include "engine/platform/HttpClient.h"

// POSIX leaves this declaration to the program. It is passed on so that the child gets the test's
// own environment.
extern char** environ;

namespace glimbo::testing {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(20);

// The exchange moves on only while the client is pumped, so this loop drives it to its end. A
// refused connection or the one-second limit also ends it, with false.
bool Healthy(HttpClient& http, const std::string& url) {
  const auto exchange = http.PostForm(url, {}, 1.0);
  while (!exchange->IsDone()) {
    http.WaitForActivity(std::chrono::milliseconds(20));
    http.Pump();
  }
  return exchange->Succeeded();
}

}  // namespace

int LocalService::FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0 and the system picks a free one, which getsockname then writes back
  // into the address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The outcome is kept in a variable so that the socket is closed on both paths before the throw.
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(fd);
  if (!bound) throw std::runtime_error("no free loopback port");
  return ntohs(address.sin_port);
}

LocalService::LocalService(const Options& options, int port) : port_(port) {
  // mkdtemp replaces the six X in place, so it needs a writable string and not a literal.
  std::string pattern = (std::filesystem::temp_directory_path() / "glimbo-daily-service-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no folder for the service");
  folder_ = pattern;
  const auto log = folder_ / "service.log";
  std::vector<std::string> arguments = {std::string(GLIMBO_BINARY_DIR) + "/server/glimbo-service",
                                        "--port",
                                        std::to_string(port_),
                                        "--data-dir",
                                        folder_.string(),
                                        "--content-dir",
                                        options.contentDir.string(),
                                        "--log-level",
                                        "warning"};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  // These pointers lead into the strings of arguments, so that list must not change from here
  // until the spawn. The null marks the end.
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The order matters: standard output goes to the log first, then standard error is made a copy
  // of it, so both land in one file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // posix_spawn returns the error number itself and does not set errno.
  const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);

  HttpClient http;
  const std::string health = "http://127.0.0.1:" + std::to_string(port_) + "/healthz";
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (!Healthy(http, health)) {
    int status = 0;
    // With WNOHANG, waitpid returns the process id once the child has exited. A service that stops
    // at start is therefore reported at once, not after 20 seconds.
    if (std::chrono::steady_clock::now() > deadline || waitpid(pid_, &status, WNOHANG) == pid_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      std::ifstream text(log);
      std::cerr << text.rdbuf();
      std::filesystem::remove_all(folder_);
      throw std::runtime_error("glimbo-service did not come up on port " + std::to_string(port_));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

LocalService::~LocalService() {
  // kill with -1 would signal every process the user may signal, so the start value must not get
  // through.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Waits for the exit so that the service no longer writes to the folder when it is removed.
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace glimbo::testing

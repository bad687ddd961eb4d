/*
 * Runs nginx as a child process, with its configuration, logs and temporary files in the test's
 * folder. The constructor adapts the example site, writes a main configuration that includes it,
 * forks, and returns only once /healthz answers 200 and the listeners on the port are the child's
 * own. `pid_` is positive only while there is a child to stop, and the destructor relies on that.
 */
#include "tests/support/NginxProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/BlockingHttp.h"
#include "tests/support/Eventually.h"
#include "tests/support/PortHolder.h"
#include "tests/support/ServiceProcess.h"

namespace glimbo::service::testing {
namespace {

using glimbo::testing::Get;
using glimbo::testing::ServiceProcess;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Changes the first occurrence only. Throwing when the text is absent makes an edit to the example
// configuration fail here, and not leave nginx on a port the test does not use.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("the example nginx configuration has no \"" + from + "\"");
  text.replace(at, from.size(), to);
}

}  // namespace

std::filesystem::path NginxProcess::ExampleConfig() {
  return std::filesystem::path(GLIMBO_SOURCE_ROOT) / "packaging" / "nginx" / "glimbo-balancer.conf";
}

NginxProcess::NginxProcess(const std::filesystem::path& folder, const std::vector<int>& instancePorts)
    : folder_(folder), port_(ServiceProcess::FreePort()) {
  std::filesystem::create_directories(folder_);
  std::string site = ReadText(ExampleConfig());
  if (instancePorts.size() != 2) throw std::invalid_argument("the example balances two instances");
  Replace(site, "127.0.0.1:8471", "127.0.0.1:" + std::to_string(instancePorts[0]));
  Replace(site, "127.0.0.1:8472", "127.0.0.1:" + std::to_string(instancePorts[1]));
  Replace(site, "listen 8470;", "listen 127.0.0.1:" + std::to_string(port_) + ";");
  std::ofstream(folder_ / "glimbo-balancer.conf") << site;

  const std::string dir = folder_.string();
  // With "daemon off" the forked process remains the nginx master, so `pid_` is the one to signal
  // and wait for. When started as root, nginx would otherwise run its workers as an unprivileged
  // user, who may have no access to this folder.
  std::ofstream(folder_ / "nginx.conf") << "daemon off;\nworker_processes 1;\npid " << dir << "/nginx.pid;\nerror_log "
                                        << dir << "/error.log;\n"
                                        << (geteuid() == 0 ? "user root;\n" : "")
                                        << "events { worker_connections 256; }\n"
                                        << "http {\n  access_log " << dir << "/access.log;\n"
                                        << "  client_body_temp_path " << dir << "/body;\n  proxy_temp_path " << dir
                                        << "/proxy;\n"
                                        << "  fastcgi_temp_path " << dir << "/fastcgi;\n  uwsgi_temp_path " << dir
                                        << "/uwsgi;\n"
                                        << "  scgi_temp_path " << dir << "/scgi;\n  include " << dir
                                        << "/glimbo-balancer.conf;\n}\n";

  const pid_t child = fork();
  if (child == 0) {
    execlp("nginx", "nginx", "-e", (dir + "/error.log").c_str(), "-p", dir.c_str(), "-c", (dir + "/nginx.conf").c_str(),
           static_cast<char*>(nullptr));
    // Reached only if execlp fails. _exit ends the child without running the test program's exit
    // handlers or flushing its copied buffers.
    _exit(127);
  }
  pid_ = child;
  int status = 0;
  bool ended = false;
  const bool up = glimbo::testing::Eventually(
      [&] {
        // A match means the child has ended and is now reaped. Returning true stops the polling
        // early, and `ended` tells this case apart from a successful start.
        if (waitpid(pid_, &status, WNOHANG) == pid_) return ended = true;
        return Get(BaseUrl() + "/healthz").status == 200 && glimbo::testing::HoldsEveryListenerOn(pid_, port_);
      },
      std::chrono::seconds(10));
  if (ended) {
    // The process id may be reused once reaped, so it must not be signalled again.
    pid_ = -1;
    throw std::runtime_error("nginx did not start:\n" + ErrorLog());
  }
  if (up) return;
  // The destructor does not run for an object whose constructor throws, so the child is stopped
  // and reaped here.
  kill(pid_, SIGTERM);
  waitpid(pid_, &status, 0);
  pid_ = -1;
  throw std::runtime_error("nginx does not answer:\n" + ErrorLog());
}

NginxProcess::~NginxProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Waiting leaves no zombie, and nginx's master is gone before the test goes on.
  waitpid(pid_, &status, 0);
}

std::string NginxProcess::ErrorLog() const { return ReadText(folder_ / "error.log"); }

}  // namespace glimbo::service::testing

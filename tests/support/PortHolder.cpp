/*
 * Decides who owns a port from Linux's /proc: it gathers the sockets listening there, then strikes
 * out those the given process has open. Any left over belong to another process.
 */
#include "tests/support/PortHolder.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace glimbo::testing {
namespace {

// The sockets ("socket:[inode]") listening on the loopback port, from the kernel's tables.
std::set<std::string> ListeningSockets(int port) {
  std::set<std::string> sockets;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
      const auto colon = local.rfind(':');
      if (state != "0A" || colon == std::string::npos) continue;  // 0A: listening
      // The port is hexadecimal: "0100007F:2116" gives 0x2116, which is 8470. The address part is
      // not compared, so a listener on any address counts.
      if (std::stoi(local.substr(colon + 1), nullptr, 16) == port) sockets.insert("socket:[" + inode + "]");
    }
  }
  return sockets;
}

}  // namespace

bool HoldsEveryListenerOn(pid_t process, int port) {
  std::set<std::string> others = ListeningSockets(port);
  // With no listener yet the answer is no, so a caller that polls keeps waiting.
  if (others.empty()) return false;
  try {
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd")) {
      // A descriptor may close between listing and reading; the error code lets the loop skip it
      // without an exception.
      std::error_code closedMeanwhile;
      const auto target = std::filesystem::read_symlink(fd.path(), closedMeanwhile);
      if (!closedMeanwhile) others.erase(target.string());
    }
  } catch (const std::filesystem::filesystem_error&) {
    return false;  // the process is gone
  }
  return others.empty();
}

}  // namespace glimbo::testing

/*
 * Builds the python3 command line for the helper script, with the caller's arguments last, and
 * hands it to process_, whose constructor waits for the script's first line.
 */
#include "tests/support/LoopbackServer.h"

namespace glimbo::testing {
namespace {

std::vector<std::string> Command(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"python3", GLIMBO_TEST_SUPPORT_DIR "/loopback_server.py"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace

LoopbackServer::LoopbackServer(const std::vector<std::string>& arguments) : process_(Command(arguments)) {}

}  // namespace glimbo::testing

/*
 * Finds a line in a growing log by rereading the whole file every 20 ms until a deadline.
 */
#include "tests/support/LogFile.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace glimbo::service::testing {

std::string AwaitLogLine(const std::filesystem::path& file, std::string_view needle, int occurrence) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    // Reopening each round tolerates a file that does not exist yet, and the count restarts with
    // it.
    std::ifstream in(file);
    int seen = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.find(needle) != std::string::npos && ++seen == occurrence) return line;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

}  // namespace glimbo::service::testing

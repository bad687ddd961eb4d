#include "server/ops/ProcessStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace glimbo::service {

ProcessStats ProcessStats::Read() {
  ProcessStats stats;
  // /proc/self/stat: the command name (in parentheses, may hold spaces) is the second field;
  // utime and stime are fields 14 and 15, vsize 23 and rss 24, counted from 1.
  std::ifstream statFile("/proc/self/stat");
  std::string line;
  if (std::getline(statFile, line)) {
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double cpuTicks = 0;
    for (int number = 3; fields >> field; ++number) {
      if (number == 14 || number == 15) cpuTicks += std::stod(field);
      if (number == 23) stats.virtualBytes = std::stod(field);
      if (number == 24) stats.residentBytes = std::stod(field) * static_cast<double>(sysconf(_SC_PAGESIZE));
    }
    stats.cpuSeconds = cpuTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
       entry.increment(error)) {
    ++stats.openDescriptors;
  }
  if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) stats.maxDescriptors = static_cast<double>(limit.rlim_cur);
  return stats;
}

}  // namespace glimbo::service

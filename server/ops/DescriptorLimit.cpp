/*
 * Lifts the process's descriptor limit as far as it may go and derives from a limit how many
 * connections to hold.
 */
#include "server/ops/DescriptorLimit.h"

#include <sys/resource.h>

#include <algorithm>
#include <climits>

namespace glimbo::service {

std::uint64_t RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // `limit` changes only on success, so a refusal still returns the soft limit in force.
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return limit.rlim_cur == RLIM_INFINITY ? UINT64_MAX : static_cast<std::uint64_t>(limit.rlim_cur);
}

int DefaultConnectionLimit(std::uint64_t descriptorLimit) {
  // A limit of 1024 reserves 128 and leaves 896; a limit of 10 is below the smallest reserve and
  // yields 1.
  const std::uint64_t reserve = std::clamp<std::uint64_t>(descriptorLimit / 8, 16, 256);
  const std::uint64_t connections = descriptorLimit > reserve ? descriptorLimit - reserve : 1;
  return static_cast<int>(std::min<std::uint64_t>(connections, INT_MAX / 2));
}

}  // namespace glimbo::service

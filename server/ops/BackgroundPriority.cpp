#include "server/ops/BackgroundPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace glimbo::service {
namespace {

// CFS gives a thread at nice 10 about a tenth of the weight of one at 0.
constexpr int kBackgroundNice = 10;

}  // namespace

void RunThisThreadInTheBackground() {
  // On Linux a thread id names that thread alone to setpriority.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
}

}  // namespace glimbo::service

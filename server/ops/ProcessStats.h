#pragma once
// What the kernel says of this process, read at scrape time for the standard process_*
// metrics: the CPU time it used, its memory, its open descriptors and their limit.
#include <cstdint>

namespace glimbo::service {

struct ProcessStats {
  double cpuSeconds = 0;  // user and system
  double residentBytes = 0;
  double virtualBytes = 0;
  double openDescriptors = 0;
  double maxDescriptors = 0;

  // Figures that cannot be read stay 0.
  static ProcessStats Read();
};

}  // namespace glimbo::service

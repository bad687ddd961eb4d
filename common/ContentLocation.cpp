/*
 * Finds the running executable through /proc/self/exe and appends the relative content path,
 * reporting a failed read as an empty path.
 */
#include "common/ContentLocation.h"

#include <system_error>

namespace glimbo {

std::filesystem::path ShippedContentDir() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return {};
  return (executable.parent_path() / GLIMBO_CONTENT_FROM_BINDIR).lexically_normal();
}

}  // namespace glimbo

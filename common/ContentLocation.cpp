/*
 * Derives both folders from the path the kernel reports for the running program, whatever the
 * working directory.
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

std::filesystem::path ShippedWebDir() {
  const std::filesystem::path content = ShippedContentDir();
  // Without the empty check the result would be a relative "glimbo-web".
  return content.empty() ? content : content.parent_path() / "glimbo-web";
}

}  // namespace glimbo

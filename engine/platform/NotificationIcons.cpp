/*
 * Looks for a PNG before an SVG; a file system error during the check counts as a missing file and
 * is not thrown.
 */
#include "engine/platform/NotificationIcons.h"

namespace glimbo {

std::string NotificationIconFor(const std::filesystem::path& iconFolder, const std::string& name) {
  if (name.empty()) return {};
  for (const char* extension : {".png", ".svg"}) {
    const std::filesystem::path file = iconFolder / (name + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file.string();
  }
  return name;
}

}  // namespace glimbo

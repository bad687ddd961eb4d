/*
 * Derives the icon's path from the content folder's parent without checking that it exists.
 */
#include "client/app/DesktopIcon.h"

namespace glimbo {

std::filesystem::path DesktopIconFile(const std::filesystem::path& shippedContentDir) {
  return shippedContentDir.parent_path() / "icons" / "hicolor" / "128x128" / "apps" / "glimbo.png";
}

}  // namespace glimbo

#pragma once
// The icon the desktop entry names (Icon=glimbo), which the game's window shows too: the
// icon theme's picture beside the shipped content, <share>/icons/hicolor/128x128/apps/glimbo.png
// for the content folder <share>/glimbo. Installed, that is the desktop's own file; in the
// build folder a link to packaging/icons/128/glimbo.png (cmake/ContentLocation.cmake).
#include <filesystem>

namespace glimbo {

std::filesystem::path DesktopIconFile(const std::filesystem::path& shippedContentDir);

}  // namespace glimbo

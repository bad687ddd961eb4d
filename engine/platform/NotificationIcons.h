#pragma once
// Where a notification's icon name points: "<iconFolder>/<name>.png" or ".svg" when such a
// file exists, else the name itself, for the desktop's icon theme. Empty for no icon.
#include <filesystem>
#include <string>

namespace glimbo {

std::string NotificationIconFor(const std::filesystem::path& iconFolder, const std::string& name);

}  // namespace glimbo

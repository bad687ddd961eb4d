#pragma once
// Where a path of the game's data folder lives in the page's storage: "glimbo" and the path,
// so the data folder "/files" keeps its file "saved.json" under "glimbo/files/saved.json".
#include <filesystem>
#include <string>

namespace glimbo {

inline std::string StorageKeyOf(const std::filesystem::path& path) { return "glimbo" + path.string(); }

}  // namespace glimbo

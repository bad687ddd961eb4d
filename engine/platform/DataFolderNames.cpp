// What the data folder is the same in on every build: its errors, its file names and how a
// text splits into lines. The file work itself is the desktop's (DataFolder.cpp) or the
// browser's (web/DataFolder.cpp).
#include "engine/platform/DataFolder.h"

namespace glimbo {

DataFolderError::DataFolderError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error("Data folder " + path.string() + ": " + reason), path_(path) {}

std::filesystem::path DataFolder::PathOf(std::string_view fileName) const {
  const std::filesystem::path name(fileName);
  if (fileName.empty() || name.has_parent_path() || name.is_absolute() || fileName == "." || fileName == "..") {
    throw DataFolderError(path_ / name, "not a plain file name");
  }
  return path_ / name;
}

std::vector<std::string> DataFolder::ReadLines(std::string_view fileName) const {
  const std::string text = ReadText(fileName);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.emplace_back(text, start, end - start);
    start = end + 1;
  }
  return lines;
}

}  // namespace glimbo

#include "common/ContentFiles.h"

#include <algorithm>
#include <fstream>

namespace glimbo {

bool IsKnownLanguage(std::string_view name) {
  return std::find(std::begin(kLanguageNames), std::end(kLanguageNames), name) != std::end(kLanguageNames);
}

namespace content {
namespace fs = std::filesystem;

fs::path WordsFile(const fs::path& root, std::string_view language, int length) {
  return root / "words" / std::string(language) / (std::to_string(length) + ".txt");
}
fs::path LevelsFile(const fs::path& root, std::string_view language, int length) {
  return root / "levels" / std::string(language) / (std::to_string(length) + ".txt");
}
fs::path DailyFile(const fs::path& root, std::string_view language) {
  return root / "daily" / (std::string(language) + ".txt");
}
fs::path MatchFile(const fs::path& root, std::string_view language) {
  return root / "match" / (std::string(language) + ".txt");
}
fs::path KeyboardFile(const fs::path& root, std::string_view language) {
  return root / "keyboards" / (std::string(language) + ".txt");
}
}  // namespace content

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace glimbo

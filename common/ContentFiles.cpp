/*
 * Builds the paths of the content files and reads such files into memory. The path functions only
 * join names: they neither touch the disk nor check language or length. ReadLines splits what
 * ReadText returns, so a failed read reaches it as an empty text.
 */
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
fs::path WrittenFile(const fs::path& root, std::string_view language) {
  return root / "written" / (std::string(language) + ".txt");
}
fs::path KeyboardFile(const fs::path& root, std::string_view language) {
  return root / "keyboards" / (std::string(language) + ".txt");
}
}  // namespace content

std::string ReadText(const std::filesystem::path& path) {
  // Opening at the end makes tellg give the size; binary mode keeps the bytes as stored.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  // Also catches the -1 of a failed tellg before the cast to an unsigned size.
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  // Drops the zero padding left if fewer bytes arrive than measured.
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  // Read whole and split in place: a word file has tens of thousands of lines, and reading
  // them one by one into a growing list costs more than the reading itself.
  const std::string text = ReadText(path);
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  for (size_t from = 0; from < text.size();) {
    // Without a further LF, find gives npos, the largest size_t, so min picks the end of the text.
    const size_t end = std::min(text.find('\n', from), text.size());
    size_t length = end - from;
    // For "ab\r\ncd" the first line has end 3 and length 3, cut to 2; the next starts at 4.
    if (length > 0 && text[end - 1] == '\r') --length;
    // A skipped empty line moves all later lines down one index.
    if (length > 0) lines.emplace_back(text, from, length);
    from = end + 1;
  }
  return lines;
}

}  // namespace glimbo

/*
 * Turns resource paths into files under one root folder that is kept for the whole process.
 * SetRoot has to come before the lookups, as Find joins each path to the current root; ReadText
 * builds on Find.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

namespace glimbo {
namespace fs = std::filesystem;
namespace {
fs::path& RootPath() {
  static fs::path root;
  return root;
}

bool StaysInside(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // Compared part by part, so "a..b" passes while "a/../b" is refused.
  for (const auto& part : fs::path(path)) {
    if (part == "..") return false;
  }
  return true;
}
}  // namespace

void Resources::SetRoot(fs::path root) { RootPath() = std::move(root); }
const fs::path& Resources::Root() { return RootPath(); }

std::optional<fs::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!StaysInside(path)) return std::nullopt;
  for (std::string_view extension : extensions) {
    fs::path candidate = RootPath() / (std::string(path) + std::string(extension));
    // With an error code the check doesn't throw; a file that can't be queried counts as missing.
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
  const auto file = Find(path, extensions);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string, not none.
  return text.str();
}

}  // namespace glimbo

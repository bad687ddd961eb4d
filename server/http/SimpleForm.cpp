#include "server/http/SimpleForm.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace glimbo::service {
namespace {

constexpr std::string_view kTypePrefix = "multipart/form-data; boundary=";
constexpr std::string_view kDisposition = "Content-Disposition: form-data; name=\"";
// The longest boundary multipart allows.
constexpr std::size_t kLongestBoundary = 70;

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsBoundaryCharacter(char c) { return IsWordCharacter(c) || c == '-'; }

// Removes `prefix` from the front of `text` when it is there.
bool Take(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::optional<std::vector<std::pair<std::string_view, std::string_view>>> ReadSimpleForm(std::string_view contentType,
                                                                                         std::string_view body) {
  if (!Take(contentType, kTypePrefix)) return std::nullopt;
  const std::string_view boundary = contentType;
  if (boundary.empty() || boundary.size() > kLongestBoundary ||
      !std::all_of(boundary.begin(), boundary.end(), IsBoundaryCharacter)) {
    return std::nullopt;
  }
  const std::string dashBoundary = "--" + std::string(boundary);
  const std::string opening = dashBoundary + "\r\n";
  std::string_view rest = body;
  if (!Take(rest, opening)) return std::nullopt;
  std::vector<std::pair<std::string_view, std::string_view>> parts;
  while (true) {
    if (!Take(rest, kDisposition)) return std::nullopt;
    const auto nameEnd = rest.find('"');
    if (nameEnd == 0 || nameEnd == std::string_view::npos) return std::nullopt;
    const std::string_view name = rest.substr(0, nameEnd);
    if (!std::all_of(name.begin(), name.end(), IsWordCharacter)) return std::nullopt;
    rest.remove_prefix(nameEnd + 1);
    if (!Take(rest, "\r\n\r\n")) return std::nullopt;
    // The general reader splits wherever the boundary stands, at a line's start or not: a
    // value holding it anywhere is left to that reader.
    const auto next = rest.find(dashBoundary);
    if (next == std::string_view::npos || next < 2 || rest.substr(next - 2, 2) != "\r\n") return std::nullopt;
    parts.emplace_back(name, rest.substr(0, next - 2));
    rest.remove_prefix(next + dashBoundary.size());
    if (Take(rest, "\r\n")) continue;
    if (rest == "--\r\n") return parts;
    return std::nullopt;  // the delimiter went on, or something follows the closing one
  }
}

}  // namespace glimbo::service

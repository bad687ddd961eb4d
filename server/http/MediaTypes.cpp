/*
 * Looks up the lowercased text after a name's last dot in a fixed table, and falls back to the
 * generic binary type when there is no dot or no matching row.
 */
#include "server/http/MediaTypes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace glimbo::service {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
    {"html", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"wasm", "application/wasm"},
    {"json", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"txt", "text/plain; charset=utf-8"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"ico", "image/x-icon"},
    {"wav", "audio/wav"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"gz", "application/gzip"},
};

}  // namespace

std::string_view MediaTypeOf(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  // Only the last dot counts: "app.js.gz" yields "gz" and so application/gzip, and a name that
  // ends in a dot yields an empty extension, which matches no row.
  std::string extension(fileName.substr(dot + 1));
  // The unsigned char matters: std::tolower is undefined for negative values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [known, type] : kTypes) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace glimbo::service

#pragma once
// The game's resources, loaded by path from the content folder: "AvatarV1/Hairs/Hair_11"
// finds content/AvatarV1/Hairs/Hair_11.svg (or .png, .json, .txt, .wav).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glimbo {

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // The file of a resource path, trying the extensions in order; none when it is missing.
  // Paths that leave the content folder ("..", absolute) are refused.
  static std::optional<std::filesystem::path> Find(std::string_view path,
                                                   std::initializer_list<std::string_view> extensions);
  // The whole text of a resource, or none.
  static std::optional<std::string> ReadText(std::string_view path,
                                             std::initializer_list<std::string_view> extensions = {".json", ".txt"});
};

}  // namespace glimbo

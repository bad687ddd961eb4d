#pragma once
// The game's persistent data folder: $XDG_DATA_HOME/glimbo, else ~/.local/share/glimbo, or a
// path the player chose (the game's --data-dir flag). It is created when missing and must be
// writable. Files inside are named by plain file names; writes replace a file atomically
// (a reader or a crash sees the old text or the new one, never a mix), appends add whole lines.
// Every failure throws DataFolderError naming the path and the reason.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo {

class DataFolderError : public std::runtime_error {
 public:
  DataFolderError(const std::filesystem::path& path, const std::string& reason);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class DataFolder {
 public:
  // The folder the game uses when the player chose none.
  static std::filesystem::path DefaultPath();

  // Opens (creating when missing) `overridePath`, or DefaultPath() when none is given.
  explicit DataFolder(const std::optional<std::filesystem::path>& overridePath = std::nullopt);

  const std::filesystem::path& Path() const { return path_; }
  // The full path of a file of the folder; the name must be a plain file name.
  std::filesystem::path PathOf(std::string_view fileName) const;
  bool Exists(std::string_view fileName) const;

  // Replaces the file's whole content with `text`, durably.
  void WriteTextAtomically(std::string_view fileName, std::string_view text) const;
  // Appends `line` and a line feed, creating the file when missing. When the file's last line
  // was cut short (no line feed at its end), a line feed ends it first.
  void AppendLine(std::string_view fileName, std::string_view line) const;
  // Why a line cannot be appended to the file now (it is opened as an append would open it,
  // creating it when missing, and nothing is written); none when it can.
  std::optional<std::string> WhyNotAppendable(std::string_view fileName) const;
  // The file's whole text.
  std::string ReadText(std::string_view fileName) const;
  // The file's lines without their line feeds; a last line without one counts too.
  std::vector<std::string> ReadLines(std::string_view fileName) const;

 private:
  std::filesystem::path path_;
};

}  // namespace glimbo

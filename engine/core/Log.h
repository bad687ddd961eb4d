#pragma once
// The device log: info, warning and error lines to stderr and to a file in the data folder.
// The game's log texts are part of its behaviour, so tests capture lines with LogCapture
// and compare them exactly.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/LogLevel.h"

namespace glimbo {

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Appends every later line to this file as well; an empty path stops the file.
  static void SetFile(const std::filesystem::path& path);
  static void SetEchoToStderr(bool echo);
};

// Collects every line logged while it is alive (nested captures each see all lines).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace glimbo

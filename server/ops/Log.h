#pragma once
// Structured log lines of the service on stderr, one event per line with named fields:
//   text  2024-05-01T10:00:00.000Z info match_ended language=English reason=correct_answer
//   json  {"ts":"2024-05-01T10:00:00.000Z","level":"info","event":"match_ended",...}
// so a log collector reads fields instead of parsing prose. Never put a user id, a session id
// or a store password into a line: a user id is all a client needs to act as that player.
// Fields under the names of such ids ("uid", "session_id", ...) are left out of every line.
//
// The log is bounded: each event writes at most kLogLinesPerSecond lines a second (after a
// burst of kLogLineBurst), and the lines it held back are reported as "log_lines_dropped";
// a text field longer than kLongestLogText bytes is cut.
#include <mutex>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/LogLevel.h"
#include "server/ops/LineBudget.h"

namespace glimbo::service {

inline constexpr double kLogLinesPerSecond = 20;
inline constexpr double kLogLineBurst = 200;
inline constexpr std::size_t kLongestLogText = 1024;

enum class LogFormat { Text, Json };

class Log {
 public:
  explicit Log(LogLevel threshold = LogLevel::Info, LogFormat format = LogFormat::Text)
      : threshold_(threshold), format_(format), budget_(kLogLinesPerSecond, kLogLineBurst) {}

  bool Enabled(LogLevel level) const { return level >= threshold_; }
  // Writes the time, the level, `event` and `fields` (an object) when the level is enabled.
  void Write(LogLevel level, std::string_view event, nlohmann::json fields = nlohmann::json::object());

  void Debug(std::string_view event, nlohmann::json fields = nlohmann::json::object()) {
    Write(LogLevel::Debug, event, std::move(fields));
  }
  void Info(std::string_view event, nlohmann::json fields = nlohmann::json::object()) {
    Write(LogLevel::Info, event, std::move(fields));
  }
  void Warning(std::string_view event, nlohmann::json fields = nlohmann::json::object()) {
    Write(LogLevel::Warning, event, std::move(fields));
  }
  void Error(std::string_view event, nlohmann::json fields = nlohmann::json::object()) {
    Write(LogLevel::Error, event, std::move(fields));
  }

 private:
  void WriteLine(LogLevel level, std::string_view event, nlohmann::json fields);

  LogLevel threshold_;
  LogFormat format_;
  std::mutex mutex_;
  LineBudget budget_;
};

// "text" or "json"; nothing for another text.
std::optional<LogFormat> ParseLogFormat(std::string_view text);

}  // namespace glimbo::service

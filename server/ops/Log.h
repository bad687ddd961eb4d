#pragma once
// Structured log lines of the service on stderr, one event per line with named fields:
//   text  2024-05-01T10:00:00.000Z info match_ended language=English reason=correct_answer
//   json  {"ts":"2024-05-01T10:00:00.000Z","level":"info","event":"match_ended",...}
// so a log collector reads fields instead of parsing prose. Never put a user id, a session id
// or a store password into a line: a user id is all a client needs to act as that player.
// Fields under the names of such ids ("uid", "session_id", ...) are left out of every line.
#include <mutex>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace glimbo::service {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };
enum class LogFormat { Text, Json };

class Log {
 public:
  explicit Log(LogLevel threshold = LogLevel::Info, LogFormat format = LogFormat::Text)
      : threshold_(threshold), format_(format) {}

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
  LogLevel threshold_;
  LogFormat format_;
  std::mutex mutex_;
};

// "debug", "info", "warning" or "error"; nothing for another text.
std::optional<LogLevel> ParseLogLevel(std::string_view text);
// "text" or "json"; nothing for another text.
std::optional<LogFormat> ParseLogFormat(std::string_view text);

}  // namespace glimbo::service

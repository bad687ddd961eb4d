#pragma once
// Structured log lines of the service: one JSON object per line on stderr, so a log
// collector can read fields instead of parsing prose. Never put a user id, a session id or a
// store password into a line: a user id is all a client needs to act as that player.
#include <mutex>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace glimbo::service {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  explicit Log(LogLevel threshold = LogLevel::Info) : threshold_(threshold) {}

  bool Enabled(LogLevel level) const { return level >= threshold_; }
  // Writes {"ts":..., "level":..., "event":event, ...fields} when the level is enabled.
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
  std::mutex mutex_;
};

// "debug", "info", "warning" or "error"; nothing for another text.
std::optional<LogLevel> ParseLogLevel(std::string_view text);

}  // namespace glimbo::service

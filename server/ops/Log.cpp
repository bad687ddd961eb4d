#include "server/ops/Log.h"

#include <chrono>
#include <cstdio>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace glimbo::service {
namespace {

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

std::string UtcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", fmt::gmtime(system_clock::to_time_t(now)), millis);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view event, nlohmann::json fields) {
  if (!Enabled(level)) return;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  for (const LineBudget::Dropped& dropped : budget_.TakeDropped(now)) {
    WriteLine(LogLevel::Warning, "log_lines_dropped", {{"dropped_event", dropped.event}, {"lines", dropped.lines}});
  }
  if (budget_.Allow(event, now)) WriteLine(level, event, fields);
}

void Log::WriteLine(LogLevel level, std::string_view event, const nlohmann::json& fields) {
  nlohmann::ordered_json line;
  line["ts"] = UtcTimestamp();
  line["level"] = LevelName(level);
  line["event"] = event;
  if (fields.is_object()) {
    for (auto& [key, value] : fields.items()) {
      // Error texts may quote what a client sent.
      if (value.is_string() && value.get_ref<const std::string&>().size() > kLongestLogText) {
        line[key] = value.get_ref<const std::string&>().substr(0, kLongestLogText) + "...";
      } else {
        line[key] = value;
      }
    }
  }
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

std::optional<LogLevel> ParseLogLevel(std::string_view text) {
  if (text == "debug") return LogLevel::Debug;
  if (text == "info") return LogLevel::Info;
  if (text == "warning") return LogLevel::Warning;
  if (text == "error") return LogLevel::Error;
  return std::nullopt;
}

}  // namespace glimbo::service

/*
 * Turns an event and its JSON fields into one line on stderr, either as a JSON object or as
 * key=value text. Write filters by level and asks the line budget under the lock; WriteLine then
 * shortens long texts, leaves out identifier fields and formats what remains.
 */
#include "server/ops/Log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace glimbo::service {
namespace {

// Names under which a player's or a session's id would travel; such fields never reach a line.
constexpr std::array<std::string_view, 5> kIdentifierFields = {"uid", "opponent_uid", "user_id", "session_id",
                                                               "offline_session_id"};

std::string UtcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Both parts come from the same clock reading, so they cannot straddle a second: 1700000000123
  // ms gives 123 here.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", fmt::gmtime(system_clock::to_time_t(now)), millis);
}

template <typename Json>
std::string Dump(const Json& value) {
  // Invalid UTF-8 is replaced; the default handler would throw and lose the line.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A text value stands bare unless it is empty or holds a space, a quote, an equals sign or
// a control character; then it is written as a JSON string, so every line splits cleanly.
std::string TextValue(const nlohmann::json& value) {
  if (!value.is_string()) return Dump(value);
  const auto& text = value.get_ref<const std::string&>();
  // The cast keeps UTF-8 bytes above 0x7f, negative where char is signed, from counting as control
  // characters. So "timeout" stays bare, while "disk full" gets quotes.
  const bool bare = !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '"' || c == '=' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  return bare ? text : Dump(value);
}

bool IsIdentifierField(std::string_view key) {
  return std::find(kIdentifierFields.begin(), kIdentifierFields.end(), key) != kIdentifierFields.end();
}

}  // namespace

// A disabled level returns before the budget is touched, so it uses up no event's allowance.
void Log::Write(LogLevel level, std::string_view event, nlohmann::json fields) {
  if (!Enabled(level)) return;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  // Reports of held-back lines come before the new line and go straight to WriteLine, so they
  // spend no budget themselves.
  for (const LineBudget::Dropped& dropped : budget_.TakeDropped(now)) {
    WriteLine(LogLevel::Warning, "log_lines_dropped", {{"dropped_event", dropped.event}, {"lines", dropped.lines}});
  }
  if (budget_.Allow(event, now)) WriteLine(level, event, std::move(fields));
}

// Called with the mutex held, which keeps lines from different threads apart.
void Log::WriteLine(LogLevel level, std::string_view event, nlohmann::json fields) {
  if (fields.is_object()) {
    for (auto& [key, value] : fields.items()) {
      // Error texts may quote what a client sent.
      if (value.is_string() && value.get_ref<const std::string&>().size() > kLongestLogText) {
        value = value.get_ref<const std::string&>().substr(0, kLongestLogText) + "...";
      }
    }
  }
  const std::string timestamp = UtcTimestamp();
  std::string text;
  if (format_ == LogFormat::Json) {
    nlohmann::ordered_json line;
    line["ts"] = timestamp;
    line["level"] = LogLevelName(level);
    line["event"] = event;
    if (fields.is_object()) {
      for (auto& [key, value] : fields.items()) {
        // The contains check stops a field named ts, level or event from overwriting the line's
        // own.
        if (!IsIdentifierField(key) && !line.contains(key)) line[key] = std::move(value);
      }
    }
    text = Dump(line);
  } else {
    text = fmt::format("{} {} {}", timestamp, LogLevelName(level), TextValue(std::string(event)));
    if (fields.is_object()) {
      for (const auto& [key, value] : fields.items()) {
        if (!IsIdentifierField(key)) text += fmt::format(" {}={}", key, TextValue(value));
      }
    }
  }
  text += "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// Matches exactly, so "JSON" gives nullopt and the caller decides what to do.
std::optional<LogFormat> ParseLogFormat(std::string_view text) {
  if (text == "text") return LogFormat::Text;
  if (text == "json") return LogFormat::Json;
  return std::nullopt;
}

}  // namespace glimbo::service

#pragma once
// How serious a log line is, and the name a line shows for it: "debug", "info", "warning" or
// "error". The game's device log and the service's log name their levels alike.
#include <optional>
#include <string_view>

namespace glimbo {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);
// The level of a name as LogLevelName writes it; nothing for any other text.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

}  // namespace glimbo

/*
 * Maps log levels to names and back through one table, so both directions agree.
 */
#include "common/LogLevel.h"

#include <array>
#include <utility>

namespace glimbo {
namespace {

constexpr std::array<std::pair<LogLevel, const char*>, 4> kNames = {{
    {LogLevel::Debug, "debug"},
    {LogLevel::Info, "info"},
    {LogLevel::Warning, "warning"},
    {LogLevel::Error, "error"},
}};

}  // namespace

const char* LogLevelName(LogLevel level) {
  for (const auto& [known, name] : kNames) {
    if (known == level) return name;
  }
  // Reached only by a value outside the four levels, such as a cast integer.
  return "info";
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  for (const auto& [level, known] : kNames) {
    if (name == known) return level;
  }
  return std::nullopt;
}

}  // namespace glimbo

/*
 * Sends each log line to stderr, an optional file and every live capture. All of them hang off one
 * shared state, and its mutex is held for the whole write, so lines from different threads do not
 * mix. The mutex is not recursive: code holding it must not log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace glimbo {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool echo = true;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  // Built on first use, so logging works even during static initialisation elsewhere.
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.echo) std::cerr << LogLevelName(level) << ": " << text << '\n';
  if (state.file.is_open()) {
    state.file << LogLevelName(level) << ": " << text << '\n';
    // Flushed per line, so a crash loses no line already written.
    state.file.flush();
  }
  for (LogCapture* capture : state.captures) capture->lines_.push_back({level, std::string(text)});
}

void Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // An open stream refuses a second open, so the old file is closed first.
  state.file.close();
  if (!path.empty()) state.file.open(path, std::ios::app);
}

void Log::SetEchoToStderr(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Without this, Write would follow a dangling pointer.
  std::erase(state.captures, this);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  // Matches the whole text: "disk" does not find "disk full".
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace glimbo

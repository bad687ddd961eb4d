#include "engine/platform/PlatformAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "common/json/JsonRecord.h"
#include "engine/core/Log.h"

namespace glimbo {
namespace {

// UTC with milliseconds, e.g. 2024-03-05T10:00:00.250Z.
std::string UtcTimestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder is the part below one second: 1709632800250 gives 250, printed as ".250" after
  // the seconds.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(ms));
  return text;
}

// The check opens the events file the way every event will, without writing to it.
bool CanAppendTo(const DataFolder& folder) {
  const auto refusal = folder.WhyNotAppendable(PlatformAnalytics::kEventsFileName);
  if (refusal) {
    Log::Warning("Platform analytics cannot write " + folder.PathOf(PlatformAnalytics::kEventsFileName).string() +
                 ": " + *refusal);
  }
  return !refusal;
}

}  // namespace

std::string_view ToString(AnalyticsDependencyStatus status) {
  switch (status) {
    case AnalyticsDependencyStatus::Available:
      return "Available";
    case AnalyticsDependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
  }
  return "UnavailablePermission";
}

PlatformAnalytics::PlatformAnalytics(const DataFolder& folder, std::optional<std::size_t> maxFileBytes)
    : folder_(folder), maxFileBytes_(maxFileBytes) {}

std::shared_ptr<const AnalyticsDependencyCheck> PlatformAnalytics::CheckDependencies() {
  auto check = std::make_shared<AnalyticsDependencyCheck>();
  checks_.push_back(check);
  return check;
}

void PlatformAnalytics::Pump() {
  if (checks_.empty()) return;
  // One opening of the file answers all waiting checks. A later failing check clears available_
  // again, but started_ stays set.
  available_ = CanAppendTo(folder_);
  const auto result =
      available_ ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailablePermission;
  for (const auto& check : checks_) {
    // The result is stored before completion, so a finished check never shows the default.
    check->result_ = result;
    check->Complete();
  }
  checks_.clear();
}

void PlatformAnalytics::Start() {
  if (!available_) throw std::logic_error("Platform analytics started before its dependencies were available");
  started_ = true;
}

void PlatformAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!started_) {
    Log::Warning("Platform analytics is not started; dropped event " + std::string(name));
    return;
  }
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  nlohmann::ordered_json event = {{"name", name}, {"params", std::move(params)}, {"time", UtcTimestamp()}};
  try {
    const std::string line = ToCompactJsonText(event);
    if (maxFileBytes_) {
      AppendKeepingNewest(line, *maxFileBytes_);
    } else {
      folder_.AppendLine(kEventsFileName, line);
    }
  } catch (const DataFolderError& error) {
    Log::Error(std::string("Platform analytics event ") + std::string(name) + " was lost: " + error.what());
  }
}

void PlatformAnalytics::AppendKeepingNewest(const std::string& line, std::size_t maxBytes) {
  std::string text = folder_.Exists(kEventsFileName) ? folder_.ReadText(kEventsFileName) : std::string();
  // A last line cut short is not glued onto the new one (as AppendLine does).
  if (!text.empty() && text.back() != '\n') text += '\n';
  const std::size_t newest = text.size();
  text += line;
  text += '\n';
  // Whole lines go from the front until the rest fits; the newest stays even when it alone
  // does not. Written in one go, the file never holds more than that, not even for a moment:
  // a storage with just room for it never refuses the write.
  std::size_t keepFrom = 0;
  while (text.size() - keepFrom > maxBytes && keepFrom < newest) keepFrom = text.find('\n', keepFrom) + 1;
  folder_.WriteTextAtomically(kEventsFileName, std::string_view(text).substr(keepFrom));
}

}  // namespace glimbo

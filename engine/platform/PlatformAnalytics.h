#pragma once
// The stand-in for a platform analytics SDK. CheckDependencies() starts an asynchronous check
// whose result arrives on a later Pump(): Available when the events file of the data folder
// ("platform_analytics.jsonl") can be written. After that the game calls Start() (taking the
// SDK's default app instance) and logs events by name with ordered integer or text
// parameters, each as one JSON line:
//   {"name":"level_game_won","params":{"level":3,"lang":"English"},"time":"2024-03-05T10:00:00.250Z"}
// An event logged before Start() is dropped with a warning; a failed write is logged. With a
// limit on the file's size (the browser's storage, which a page shares with everything it
// keeps), the oldest events are dropped once it would hold more; the newest event is always
// kept. The data folder must outlive the stand-in.
#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/platform/DataFolder.h"

namespace glimbo {

enum class AnalyticsDependencyStatus { Available, UnavailablePermission };

// "Available", "UnavailablePermission": the status as the game writes it to its log.
std::string_view ToString(AnalyticsDependencyStatus status);

class AnalyticsDependencyCheck : public AsyncOperation {
 public:
  AnalyticsDependencyStatus Result() const { return result_; }

 private:
  friend class PlatformAnalytics;
  AnalyticsDependencyStatus result_ = AnalyticsDependencyStatus::UnavailablePermission;
};

struct AnalyticsParameter {
  AnalyticsParameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
  AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  std::string name;
  std::variant<std::int64_t, std::string> value;
};

class PlatformAnalytics {
 public:
  static constexpr std::string_view kEventsFileName = "platform_analytics.jsonl";

  explicit PlatformAnalytics(const DataFolder& folder, std::optional<std::size_t> maxFileBytes = std::nullopt);

  std::shared_ptr<const AnalyticsDependencyCheck> CheckDependencies();
  // Throws std::logic_error unless a check has reported Available.
  void Start();
  bool IsStarted() const { return started_; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  void Pump();
  // Whether a dependency check waits for the next pump to resolve.
  bool IsWaiting() const { return !checks_.empty(); }

 private:
  // Writes the file with the line added and the oldest lines dropped to fit in maxBytes.
  void AppendKeepingNewest(const std::string& line, std::size_t maxBytes);

  const DataFolder& folder_;
  std::optional<std::size_t> maxFileBytes_;
  std::vector<std::shared_ptr<AnalyticsDependencyCheck>> checks_;
  bool available_ = false;
  bool started_ = false;
};

}  // namespace glimbo

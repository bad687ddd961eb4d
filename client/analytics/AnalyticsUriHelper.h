#pragma once
// Where the analytics service's endpoints are. The base address is a setting (the
// --analytics-url flag, else GLIMBO_ANALYTICS_URL, else the local service that tools/run
// starts), given as an http:// or https:// address ending in "/pemble-app/analytics/"; the
// constants hold it without its last slash, each endpoint after it.
#include <optional>
#include <string>

#include "common/wire/ServicePaths.h"

namespace BorvikAnalytics::Core {

class AnalyticsUriHelper {
 public:
  static constexpr const char* DEFAULT_BASE_URL = "http://127.0.0.1:8470/pemble-app/analytics/";
  static constexpr const char* BASE_URL_ENVIRONMENT_VARIABLE = "GLIMBO_ANALYTICS_URL";

  // The endpoints' paths are the service's own (common/wire/ServicePaths.h).
  static inline std::string BASE_URI = "http://127.0.0.1:8470/pemble-app/analytics";
  static inline std::string SESSION_URI = BASE_URI + glimbo::wire::kSessionPath;
  static inline std::string EVENT_URI = BASE_URI + glimbo::wire::kEventPath;
  static inline std::string MULTIPLE_EVENTS_URI = BASE_URI + glimbo::wire::kEventsPath;
  // Declared for the service's error reports; no request uses it and the service serves none.
  static inline std::string ERROR_REPORT_URI = BASE_URI + glimbo::wire::kErrorReportPath;

  // Points every constant at this base address (with or without its last slash).
  static void SetBaseUrl(const std::string& baseUrl);
  // The base address of this run: the command line's, else the environment variable's, else
  // the default. Throws std::invalid_argument naming the source of one that is not http(s).
  static std::string ChooseBaseUrl(const std::optional<std::string>& commandLineUrl);
};

}  // namespace BorvikAnalytics::Core

/*
 * Picks the analytics base address for a run and derives the endpoint addresses from it; choosing
 * only returns the address, and nothing changes until it is passed to SetBaseUrl.
 */
#include "client/analytics/AnalyticsUriHelper.h"

#include <cstdlib>
#include <stdexcept>

#include "client/service/RequestUriHelper.h"

namespace BorvikAnalytics::Core {

void AnalyticsUriHelper::SetBaseUrl(const std::string& baseUrl) {
  // Drops one trailing slash at most, and comes first because the four endpoints are built from
  // the new value.
  BASE_URI = baseUrl.ends_with('/') ? baseUrl.substr(0, baseUrl.size() - 1) : baseUrl;
  SESSION_URI = BASE_URI + glimbo::wire::kSessionPath;
  EVENT_URI = BASE_URI + glimbo::wire::kEventPath;
  MULTIPLE_EVENTS_URI = BASE_URI + glimbo::wire::kEventsPath;
  ERROR_REPORT_URI = BASE_URI + glimbo::wire::kErrorReportPath;
}

std::string AnalyticsUriHelper::ChooseBaseUrl(const std::optional<std::string>& commandLineUrl) {
  const char* fromEnvironment = std::getenv(BASE_URL_ENVIRONMENT_VARIABLE);
  // A variable that is set but empty counts as unset, so the default still applies.
  const bool environmentSet = fromEnvironment != nullptr && *fromEnvironment != '\0';
  if (!commandLineUrl && !environmentSet) return DEFAULT_BASE_URL;
  const std::string url = commandLineUrl ? *commandLineUrl : fromEnvironment;
  const char* source = commandLineUrl ? "--analytics-url" : BASE_URL_ENVIRONMENT_VARIABLE;
  const auto normalized = glimbo::RequestUriHelper::NormalizeBaseUrl(url);
  if (!normalized) {
    throw std::invalid_argument(std::string(source) + " must be an http:// or https:// address, not \"" + url + "\"");
  }
  return *normalized;
}

}  // namespace BorvikAnalytics::Core

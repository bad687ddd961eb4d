/*
 * Builds identifiers from random characters, to which an event id adds the time and the session
 * part. GetRandomString supplies the random part for all of them; a length of zero or less gives
 * an empty string.
 */
#include "client/analytics/IdUtils.h"

#include "client/analytics/Analytics.h"
#include "client/analytics/DateTimeUtils.h"
#include "common/SecureRandom.h"

namespace BorvikAnalytics::Utils {

std::string IdUtils::GetRandomString(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // The size is one past the last index, so this relies on UniformInt leaving its upper bound
    // out.
    text += chars[static_cast<std::size_t>(glimbo::SecureRandom::UniformInt(0, chars.size()))];
  }
  return text;
}

std::string IdUtils::GenerateEventId(const Core::AnalyticsEvent&) {
  // The set-up test comes first so that an id can be made before set-up; it is then just shorter.
  const std::string offlineSessionId = Analytics::IsInitialized() ? Analytics::GetOfflineSessionId().value_or("") : "";
  return GetRandomString(8) + std::to_string(DateTimeUtils::GetDeviceTimestamp()) + offlineSessionId;
}

std::string IdUtils::GenerateOfflineSessionId() { return GetRandomString(16); }

std::string IdUtils::GenerateDummySessionId() { return "session_" + GetRandomString(8); }

}  // namespace BorvikAnalytics::Utils

#include "client/analytics/AnalyticsEvent.h"

#include <algorithm>

#include "client/analytics/Analytics.h"
#include "client/analytics/DateTimeUtils.h"
#include "client/analytics/IdUtils.h"
#include "engine/core/Log.h"
#include "common/json/JsonRecord.h"
#include "common/wire/AnalyticsEventKeys.h"

namespace BorvikAnalytics::Core {

using glimbo::wire::event_key::kDeviceTs;
using glimbo::wire::event_key::kEvent;
using glimbo::wire::event_key::kEventId;
using glimbo::wire::event_key::kOfflineSessionId;
using glimbo::wire::event_key::kSessionId;

AnalyticsEvent::AnalyticsEvent(glimbo::JsonValueMap params) : mParams(std::move(params)) { AddDefaultParameters(); }

void AnalyticsEvent::AddDefaultParameters() {
  if (!mParams.Contains(kDeviceTs)) mParams.Set(kDeviceTs, Utils::DateTimeUtils::GetDeviceTimestamp());
  if (!mParams.Contains(kSessionId)) {
    const std::optional<std::string> sessionId = Analytics::GetSessionId();
    mParams.Set(kSessionId, sessionId ? glimbo::JsonValue(*sessionId) : glimbo::JsonValue(nullptr));
  }
  if (!mParams.Contains(kOfflineSessionId)) {
    if (Analytics::IsInitialized()) {
      mParams.Set(kOfflineSessionId, Analytics::GetOfflineSessionId().value_or(""));
    } else {
      glimbo::Log::Error("Analytics is not initialized");
    }
  }
  if (!mParams.Contains(kEventId)) mParams.Set(kEventId, Utils::IdUtils::GenerateEventId(*this));
}

void AnalyticsEvent::Send() const {
  // Only logs; SendEvent makes the same check and is what drops the event, with an error line of
  // its own.
  if (!Analytics::IsInitialized()) glimbo::Log::Error("Analytics is not initialized");
  Analytics::SendEvent(*this);
}

// A missing key equals only the nullopt entry and an empty key only the "" entry, so both are
// refused. The comparison is exact, including case.
bool AnalyticsEvent::IsReserved(std::optional<std::string_view> key) {
  return std::find(reservedParameterKeys.begin(), reservedParameterKeys.end(), key) != reservedParameterKeys.end();
}

// The reserved check must come first: it turns away a missing key, so *key has a value in the
// lines after it. "event_id" is not in the reserved list, but the constructor has already set it,
// so it is refused as a duplicate.
bool AnalyticsEvent::Accepts(std::optional<std::string_view> key) const {
  if (IsReserved(key)) {
    glimbo::Log::Warning("Invalid Parameter Key: " + std::string(key.value_or("")));
    return false;
  }
  if (mParams.Contains(*key)) {
    glimbo::Log::Warning("Parameter already exsists: " + std::string(*key));
    return false;
  }
  return true;
}

AnalyticsEvent& AnalyticsEvent::AddParameter(std::optional<std::string_view> key, const std::string& value) {
  if (Accepts(key)) mParams.Set(*key, glimbo::JsonValue(value));
  return *this;
}

AnalyticsEvent& AnalyticsEvent::AddParameter(std::optional<std::string_view> key, std::int32_t value) {
  // Widened so that both integer overloads store the same type.
  if (Accepts(key)) mParams.Set(*key, glimbo::JsonValue(std::int64_t{value}));
  return *this;
}

AnalyticsEvent& AnalyticsEvent::AddParameter(std::optional<std::string_view> key, std::int64_t value) {
  if (Accepts(key)) mParams.Set(*key, glimbo::JsonValue(value));
  return *this;
}

// The map keeps a float as the double of its shortest decimal form, so 15.5f writes as 15.5
// and 2.0f as 2.0.
AnalyticsEvent& AnalyticsEvent::AddParameter(std::optional<std::string_view> key, float value) {
  if (Accepts(key)) mParams.Set(*key, value);
  return *this;
}

std::string AnalyticsEvent::TextOf(std::string_view key) const {
  const glimbo::JsonValue* value = mParams.Find(key);
  // A value that is not text, such as a null or a number, reads as "Undefined" just like a missing
  // key.
  if (value == nullptr || !std::holds_alternative<std::string>(*value)) return "Undefined";
  return std::get<std::string>(*value);
}

std::string AnalyticsEvent::GetEventName() const { return TextOf(kEvent); }
std::string AnalyticsEvent::GetEventId() const { return TextOf(kEventId); }
std::string AnalyticsEvent::GetOfflineSessionId() const { return TextOf(kOfflineSessionId); }

std::string AnalyticsEvent::ConvertToJson(const AnalyticsEvent& event) { return event.mParams.ToJsonText(); }

// No events give "[]", and two give "[a,b]" with no space after the comma.
std::string AnalyticsEvent::ConvertToJsonArray(const std::vector<AnalyticsEvent>& events) {
  std::string text = "[";
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i > 0) text += ',';
    text += ConvertToJson(events[i]);
  }
  return text + "]";
}

AnalyticsEvent AnalyticsEvent::ConvertToAnalyticsEvent(std::string_view text) {
  return AnalyticsEvent(glimbo::JsonValueMap::FromJsonText(text));
}

std::vector<AnalyticsEvent> AnalyticsEvent::ConvertToAnalyticsEvents(std::string_view text) {
  const nlohmann::ordered_json parsed = glimbo::ParseJsonText(text);
  if (!parsed.is_array())
    throw glimbo::JsonRecordError(std::string("events must be a JSON array, not ") + parsed.type_name());
  std::vector<AnalyticsEvent> events;
  // An element that cannot be converted throws out of the loop, so the caller gets the full list
  // or none of it.
  for (const auto& object : parsed) events.emplace_back(glimbo::JsonValueMap::FromJson(object));
  return events;
}

}  // namespace BorvikAnalytics::Core

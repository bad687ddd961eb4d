#pragma once
// One analytics event: a flat map of parameters that keeps its keys in the order they were
// added, which is also the order of its JSON. Every event starts with "event" (its name),
// "device_ts", "session_id" (null while the service has given none), "offline_session_id"
// and "event_id"; the caller's parameters follow. Build one with Analytics::CreateEvent, add
// parameters in a chain and Send() it:
//
//   if (auto event = Analytics::CreateEvent("level_end")) event->AddParameter("level", 3).Send();
//
// Its JSON has no whitespace: {"event":"Test","device_ts":1712345678,"session_id":null,...}.
// An event read back from JSON keeps its time, session ids and event id; only keys it lacks
// are filled in, as for a new event.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json/JsonValueMap.h"
#include "common/wire/AnalyticsEventKeys.h"

namespace BorvikAnalytics::Core {

class AnalyticsEvent {
 public:
  // Keys a caller may not set: a missing or empty key, and the keys the client fills itself.
  static constexpr std::array<std::optional<std::string_view>, 8> reservedParameterKeys = {
      std::nullopt,
      "",
      glimbo::wire::event_key::kDeviceTs,
      glimbo::wire::event_key::kSessionId,
      glimbo::wire::event_key::kOfflineSessionId,
      "event_name",
      glimbo::wire::event_key::kEvent,
      "key"};

  // Builds an event from its parameters, adding the default ones it lacks.
  explicit AnalyticsEvent(glimbo::JsonValueMap params);

  // Hands the event to Analytics::SendEvent.
  void Send() const;

  // A reserved key or one the event holds already is refused with a warning line; either way
  // the event itself is returned, so calls chain. (The bool overload takes a bool only, so a
  // text literal never turns into one.)
  AnalyticsEvent& AddParameter(std::optional<std::string_view> key, const std::string& value);
  AnalyticsEvent& AddParameter(std::optional<std::string_view> key, std::int32_t value);
  AnalyticsEvent& AddParameter(std::optional<std::string_view> key, std::int64_t value);
  AnalyticsEvent& AddParameter(std::optional<std::string_view> key, float value);
  template <std::same_as<bool> Bool>
  AnalyticsEvent& AddParameter(std::optional<std::string_view> key, Bool value) {
    if (Accepts(key)) mParams.Set(*key, glimbo::JsonValue(value));
    return *this;
  }

  // Used inside the package: the text of "event", "event_id" and "offline_session_id", or
  // "Undefined" when the event has none.
  std::string GetEventName() const;
  std::string GetEventId() const;
  std::string GetOfflineSessionId() const;

  const glimbo::JsonValueMap& Params() const { return mParams; }
  // Replaces a parameter in its place or adds it at the end, with no check of the key; the
  // client fills the session id in with it.
  void SetParameter(std::string_view key, glimbo::JsonValue value) { mParams.Set(key, std::move(value)); }

  static std::string ConvertToJson(const AnalyticsEvent& event);
  static std::string ConvertToJsonArray(const std::vector<AnalyticsEvent>& events);
  // Throw nlohmann's parse_error for text that is not JSON and glimbo::JsonRecordError for JSON
  // that is not an object (or an array of objects) of plain values.
  static AnalyticsEvent ConvertToAnalyticsEvent(std::string_view text);
  static std::vector<AnalyticsEvent> ConvertToAnalyticsEvents(std::string_view text);

 private:
  static bool IsReserved(std::optional<std::string_view> key);
  // Whether the key may be added; writes the warning line when not.
  bool Accepts(std::optional<std::string_view> key) const;
  void AddDefaultParameters();
  std::string TextOf(std::string_view key) const;

  glimbo::JsonValueMap mParams;
};

}  // namespace BorvikAnalytics::Core

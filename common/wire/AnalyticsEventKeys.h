#pragma once
// The keys of an analytics event's JSON object that the game fills itself and the service
// stores in columns of their own; every other key is the event's own parameter.
namespace glimbo::wire::event_key {

// The event's name.
inline constexpr const char* kEvent = "event";
// The device clock in whole seconds when the event was made.
inline constexpr const char* kDeviceTs = "device_ts";
// The session the service handed out; null while there is none.
inline constexpr const char* kSessionId = "session_id";
// The game's own session, kept while offline.
inline constexpr const char* kOfflineSessionId = "offline_session_id";
// The event's own id: an event whose id is stored already is not stored again.
inline constexpr const char* kEventId = "event_id";

}  // namespace glimbo::wire::event_key

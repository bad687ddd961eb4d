#pragma once
// Why the service refuses online play: the "error" of a server check that says "can_play":
// false, and of a lobby poll that cannot search. The game answers the first two with a
// message of its own; any other refusal it does not know.
namespace glimbo::wire::refusal {

// The game is older than the oldest version the service plays with.
inline constexpr const char* kOldClient = "old_client";
inline constexpr const char* kInMaintenance = "in_maintenance";
// The language is none of the four.
inline constexpr const char* kUnknownLanguage = "unknown_language";
// The service has no match words in this language.
inline constexpr const char* kLanguageUnavailable = "language_unavailable";

}  // namespace glimbo::wire::refusal

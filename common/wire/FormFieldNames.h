#pragma once
// The names of the game service's form fields. Which endpoint takes which, and in what order
// the game sends them, is the request layer's table (client/service/RequestManager); the
// service reads them by name.
namespace glimbo::wire::field {

// The selected language: "English", "Turkish", "German" or "Spanish".
inline constexpr const char* kLang = "lang";
// The player's permanent user id.
inline constexpr const char* kUid = "uid";
// The match's game id, from the lobby's answer.
inline constexpr const char* kGid = "gid";
// A room code, or kNoRoom.
inline constexpr const char* kRoomId = "room_id";
inline constexpr const char* kNoRoom = "_";
// "1" for a quick match, "0" for a room.
inline constexpr const char* kAutoMatch = "auto_match";
// "1" while the player searches for an opponent, else "0"; after a room match, "1" while the
// player offers to play again.
inline constexpr const char* kIsSearching = "is_searching";
// The game's integer version code.
inline constexpr const char* kAppVersion = "app_version";
// The device clock in whole seconds.
inline constexpr const char* kDeviceTs = "device_ts";
// A day of the player's calendar, "yyyy-MM-dd".
inline constexpr const char* kDate = "date";
// A guess, lower-cased with the language's rules.
inline constexpr const char* kWord = "word";
// The board row the guess was typed in, from 0. A guess sent again for a row the service holds
// a guess of already (its first send arrived, its answer did not) is not counted again: the
// answer is the match as it stands. Without it every send is a new guess.
inline constexpr const char* kRow = "row";
inline constexpr const char* kNickname = "nickname";
// The avatar record as JSON text.
inline constexpr const char* kAvatar = "avatar";
// "1" on the poll of a player who leaves the match, which the service then ends at once as a
// loss of that player; a service that does not know it waits for the player's silence instead.
// After a room match, "1" when the player leaves the result: no rematch of it is played.
inline constexpr const char* kLeave = "leave";

}  // namespace glimbo::wire::field

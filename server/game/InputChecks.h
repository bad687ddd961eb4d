#pragma once
// Checks of the values that players send. Anything outside these forms is refused before
// it reaches the store.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glimbo::service {

// A user id is exactly 30 characters of a-z and 0-9.
bool IsValidUserId(std::string_view uid);

// A game id is 32 lower-case hexadecimal digits (128 random bits).
bool IsValidGameId(std::string_view gid);

// Well-formed UTF-8 without control characters (C0, DEL, C1); gives its length in UTF-16
// code units, which is how the game counts letters and nickname lengths.
std::optional<int> PrintableUtf16Length(std::string_view text);

// Room codes are made by the game (6 letters and digits) or typed by a player; "_" means
// "no room". Longer codes, or codes with control characters, are refused.
inline constexpr int kLongestRoomCode = 32;
bool IsValidRoomCode(std::string_view code);
// The key a room is found by: its code with a-z as A-Z. A code is read out to a friend, who
// may type it in either case; codes of one case (the game's) and older mixed-case ones alike
// are found however they are typed.
std::string RoomKey(std::string_view code);

// A decimal integer with an optional minus sign and nothing around it, within 64 bits.
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace glimbo::service

/*
 * Stateless checks of text sent by players: two id tests, a text measure that the room code check
 * builds on, the folding of a code into its lookup key, and an integer parser. Refusal is a plain
 * false or an empty optional.
 */
#include "server/game/InputChecks.h"

#include <charconv>

#include "common/Utf16.h"

namespace glimbo::service {
namespace {

bool IsControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7f && unit < 0xa0); }

}  // namespace

bool IsValidUserId(std::string_view uid) {
  if (uid.size() != 30) return false;
  for (char c : uid) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool IsValidGameId(std::string_view gid) {
  if (gid.size() != 32) return false;
  for (char c : gid) {
    if (!((c >= 'a' && c <= 'f') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

std::optional<int> PrintableUtf16Length(std::string_view text) {
  // Malformed UTF-8 does not survive the round trip: its bytes come back as U+FFFD.
  const std::u16string units = ToUtf16(text);
  if (ToUtf8(units) != text) return std::nullopt;
  for (char16_t unit : units) {
    if (IsControl(unit)) return std::nullopt;
  }
  // A character beyond U+FFFF counts twice, so one emoji gives 2.
  return static_cast<int>(units.size());
}

bool IsValidRoomCode(std::string_view code) {
  const auto length = PrintableUtf16Length(code);
  // Empty text measures 0 rather than failing, so the lower bound is what refuses it.
  return length && *length >= 1 && *length <= kLongestRoomCode;
}

std::string RoomKey(std::string_view code) {
  std::string key(code);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty()) return std::nullopt;
  // A number beyond 64 bits is refused, not read as 0.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first non-digit without an error: "12x" reads as 12, and only the
  // comparison with end refuses it.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace glimbo::service

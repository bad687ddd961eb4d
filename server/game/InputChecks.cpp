#include "server/game/InputChecks.h"

#include <charconv>

namespace glimbo::service {
namespace {

bool IsControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0);
}

// Decodes one code point at `at`, advancing it; nothing for malformed UTF-8 (overlong forms,
// surrogates, values past U+10FFFF, truncated sequences).
std::optional<char32_t> DecodeOne(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int extra = 0;
  char32_t codePoint = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xe0) == 0xc0) {
    extra = 1;
    codePoint = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2;
    codePoint = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    extra = 3;
    codePoint = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;  // truncated
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xc0) != 0x80) return std::nullopt;
    codePoint = (codePoint << 6) | (next & 0x3f);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[extra] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
    return std::nullopt;
  }
  at += static_cast<std::size_t>(extra) + 1;
  return codePoint;
}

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
  int units = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto codePoint = DecodeOne(text, at);
    if (!codePoint || IsControl(*codePoint)) return std::nullopt;
    units += *codePoint >= 0x10000 ? 2 : 1;
  }
  return units;
}

std::optional<std::string> NicknameProblem(std::string_view nickname) {
  const auto length = PrintableUtf16Length(nickname);
  if (!length) return "nickname_invalid";
  if (*length < kShortestNickname) return "nickname_too_short";
  if (*length > kLongestNickname) return "nickname_too_long";
  return std::nullopt;
}

bool IsValidRoomCode(std::string_view code) {
  const auto length = PrintableUtf16Length(code);
  return length && *length >= 1 && *length <= kLongestRoomCode;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) return std::nullopt;
  return value;
}

}  // namespace glimbo::service

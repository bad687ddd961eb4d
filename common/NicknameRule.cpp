#include "common/NicknameRule.h"

#include <array>

#include "common/NicknameCharacterTable.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

constexpr std::string_view kBotPrefix = "bot ";

// The code points of a UTF-16 text; a lone surrogate half stands for itself (and is Forbidden).
std::u32string CodePoints(std::u16string_view units) {
  std::u32string points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    const bool pair =
        unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
    if (!pair) {
      points.push_back(unit);
      continue;
    }
    points.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
    ++i;
  }
  return points;
}

// Every white space character is in the first plane, so one code unit is one character here.
bool IsWhiteSpace(char16_t unit) { return KindOfNicknameCharacter(unit) == NicknameCharacter::WhiteSpace; }

bool StartsAsBot(std::string_view text) {
  if (text.size() < kBotPrefix.size()) return false;
  for (std::size_t i = 0; i < kBotPrefix.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kBotPrefix[i]) return false;
  }
  return true;
}

struct Code {
  NicknameProblem problem;
  const char* text;
};
constexpr std::array<Code, 5> kCodes = {{{NicknameProblem::Empty, "nickname_empty"},
                                         {NicknameProblem::TooShort, "nickname_too_short"},
                                         {NicknameProblem::TooLong, "nickname_too_long"},
                                         {NicknameProblem::Invalid, "nickname_invalid"},
                                         {NicknameProblem::Reserved, "nickname_reserved"}}};

}  // namespace

std::string NicknameRule::Trimmed(std::string_view typed) {
  const std::u16string units = ToUtf16(typed);
  std::size_t begin = 0, end = units.size();
  while (begin < end && IsWhiteSpace(units[begin])) ++begin;
  while (end > begin && IsWhiteSpace(units[end - 1])) --end;
  return ToUtf8(std::u16string_view(units).substr(begin, end - begin));
}

std::optional<NicknameProblem> NicknameRule::Check(std::string_view typed) {
  // Malformed UTF-8 does not survive the round trip: its bytes come back as U+FFFD.
  if (ToUtf8(ToUtf16(typed)) != typed) return NicknameProblem::Invalid;
  const std::string nickname = Trimmed(typed);
  const std::u16string units = ToUtf16(nickname);
  if (units.empty()) return NicknameProblem::Empty;
  bool visible = false;
  bool onLetter = false;
  int marks = 0;
  for (const char32_t point : CodePoints(units)) {
    const NicknameCharacter kind = KindOfNicknameCharacter(point);
    // Inside a name only the plain space separates words: any other passes for it.
    if (kind == NicknameCharacter::Forbidden || (kind == NicknameCharacter::WhiteSpace && point != U' ')) {
      return NicknameProblem::Invalid;
    }
    if (kind == NicknameCharacter::Mark) {
      // A mark needs a letter to sit on, and a letter only so many.
      if (!onLetter || ++marks > kMostMarksPerLetter) return NicknameProblem::Invalid;
      continue;
    }
    marks = 0;
    onLetter = kind == NicknameCharacter::LetterOrDigit;
    visible = visible || onLetter;
  }
  if (!visible) return NicknameProblem::Invalid;
  if (static_cast<int>(units.size()) < kShortest) return NicknameProblem::TooShort;
  if (static_cast<int>(units.size()) > kLongest) return NicknameProblem::TooLong;
  if (StartsAsBot(nickname)) return NicknameProblem::Reserved;
  return std::nullopt;
}

const char* NicknameRule::ErrorCode(NicknameProblem problem) {
  for (const Code& code : kCodes) {
    if (code.problem == problem) return code.text;
  }
  return "nickname_invalid";
}

NicknameProblem NicknameRule::FromErrorCode(std::string_view text) {
  for (const Code& code : kCodes) {
    if (text == code.text) return code.problem;
  }
  return NicknameProblem::Invalid;
}

}  // namespace glimbo

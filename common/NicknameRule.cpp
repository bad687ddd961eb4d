#include "common/NicknameRule.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <array>

#include "common/Utf16.h"

namespace glimbo {
namespace {

constexpr std::string_view kBotPrefix = "bot ";

std::u32string CodePoints(std::u16string_view units) {
  std::u32string points;
  for (std::size_t i = 0; i < units.size();) {
    UChar32 c = 0;
    U16_NEXT(units.data(), i, units.size(), c);
    points.push_back(static_cast<char32_t>(c));
  }
  return points;
}

bool IsWhiteSpace(char16_t unit) { return u_isUWhiteSpace(static_cast<UChar32>(unit)); }

// Drawn as nothing, or as a blank where a letter seems to be.
bool IsFiller(UChar32 c) {
  return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c == 0x2800 /* braille blank */ || c == 0x3164 ||
         c == 0x115F || c == 0x1160 || c == 0xFFA0 /* Hangul fillers */;
}

bool IsForbidden(UChar32 c) {
  if (c == U' ') return false;
  switch (static_cast<UCharCategory>(u_charType(c))) {
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return IsFiller(c);
  }
}

bool IsMark(UChar32 c) {
  const auto type = static_cast<UCharCategory>(u_charType(c));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

bool IsLetterOrDigit(UChar32 c) { return u_isalnum(c) != 0; }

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
  // Every white space character is in the first plane, so one code unit is one character here.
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
    const auto c = static_cast<UChar32>(point);
    if (IsForbidden(c)) return NicknameProblem::Invalid;
    if (IsMark(c)) {
      // A mark needs a letter to sit on, and a letter only so many.
      if (!onLetter || ++marks > kMostMarksPerLetter) return NicknameProblem::Invalid;
      continue;
    }
    marks = 0;
    onLetter = IsLetterOrDigit(c);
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

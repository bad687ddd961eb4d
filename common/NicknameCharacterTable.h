#pragma once
// What the nickname rule needs to know of a Unicode code point, for every code point, from a
// table generated from the Unicode Character Database (tools/content/make_nickname_table.py),
// so the game and the service judge names alike where no ICU is at hand.
namespace glimbo {

enum class NicknameCharacter : unsigned char {
  Other,          // punctuation, symbols
  WhiteSpace,     // trimmed from the ends
  Forbidden,      // unassigned, private use, control, format, separators but white space, fillers
  Mark,           // combining marks
  LetterOrDigit,  // letters and numbers of any script
};

// A point beyond U+10FFFF is Forbidden.
NicknameCharacter KindOfNicknameCharacter(char32_t point);

}  // namespace glimbo

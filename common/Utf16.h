#pragma once
// Glimbo keeps every text as UTF-8 in std::string. The game's rules count letters,
// word lengths and nickname lengths in UTF-16 code units, so these helpers convert and
// index in those units.
#include <string>
#include <string_view>
#include <vector>

namespace glimbo {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units of a UTF-8 text.
int Utf16Length(std::string_view utf8);

// Every UTF-16 code unit of the text as its own one-character UTF-8 text. A surrogate half
// cannot stand alone in UTF-8 and becomes U+FFFD.
std::vector<std::string> Utf16Letters(std::string_view utf8);

// The code unit at a position as a one-character text; empty when out of range.
std::string Utf16LetterAt(std::string_view utf8, int index);

}  // namespace glimbo

/*
 * Converts text between UTF-8 and UTF-16 and counts or picks UTF-16 code units directly in UTF-8
 * text. DecodeUtf8 and AppendUtf8 each handle one code point, and the public functions loop over
 * them. Malformed input never fails: it turns into U+FFFD, and decoding goes on behind it. Since
 * counting, indexing and converting share one decoder, their positions agree even on broken text.
 */
#include "common/Utf16.h"

namespace glimbo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point starting at i and advances i; malformed bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  // Bytes are read as unsigned because a plain char may be negative, which would upset the
  // comparisons and shifts below.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    // The sequence is cut short by the end of the text or by a byte that is no continuation. Only
    // the bytes before that one are skipped, so it is decoded afresh: E2 82 41 gives one U+FFFD
    // and then "A".
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
      i += k;
      return kReplacement;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  // Surrogate values and numbers beyond U+10FFFF are no characters; the whole sequence, already
  // skipped, counts as one U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, as no byte yields more than one unit: four bytes make at most a pair.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = DecodeUtf8(utf8, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // Splits the 20 bits above 0x10000 into two halves: U+1F600 leaves 0xF600, which gives D83D
      // and DE00.
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    // A high half counts as a pair only with a low half right behind it; any other surrogate falls
    // to the next branch and becomes U+FFFD.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      // The low half is used up as well, so the loop must step over it.
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

// Counting and indexing decode in place: a dictionary of a few hundred thousand words asks
// both of every word it loads, and a converted copy of each would cost more than the rest.
int Utf16Length(std::string_view utf8) {
  int units = 0;
  // DecodeUtf8 moves i forward by at least one byte, which is why the loop header has no step of
  // its own.
  for (size_t i = 0; i < utf8.size();) units += DecodeUtf8(utf8, i) < 0x10000 ? 1 : 2;
  return units;
}

std::vector<std::string> Utf16Letters(std::string_view utf8) {
  std::vector<std::string> letters;
  // Each unit is converted alone, so a character outside the 16-bit range yields two entries of
  // U+FFFD, and the list is as long as Utf16Length says.
  for (char16_t unit : ToUtf16(utf8)) letters.push_back(ToUtf8(std::u16string_view(&unit, 1)));
  return letters;
}

std::string Utf16LetterAt(std::string_view utf8, int index) {
  if (index < 0) return {};
  int unit = 0;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, i);
    const int width = cp < 0x10000 ? 1 : 2;
    // unit is the position of this character's first code unit. In "a", U+1F600, "b" the units are
    // 0, 1 to 2, and 3, so index 2 falls inside the pair and index 3 finds "b".
    if (index < unit + width) {
      std::string letter;
      AppendUtf8(letter, width == 1 ? cp : kReplacement);  // half of a surrogate pair
      return letter;
    }
    unit += width;
  }
  return {};
}

}  // namespace glimbo

#include "common/Utf16.h"

#include <gtest/gtest.h>

namespace glimbo {
namespace {

// Lengths and letters agree with the text's UTF-16 form, letter by letter, for the letters of
// the four languages, a letter outside the 16-bit range and bytes that are not UTF-8.
TEST(Utf16, LengthAndLettersFollowTheUtf16Form) {
  const char* const texts[] = {"",
                               "kiwi",
                               "ışık",
                               "iğne",
                               "straße",
                               "grüße",
                               "ñandú",
                               "árbol",
                               "İÇÖŞÜĞ",
                               ("a\xF0\x9F\x98\x80"
                                "b"),
                               "\xFFok",
                               "ab\xC3",
                               "\xE2\x82",
                               "\xED\xA0\x80x"};
  for (const char* text : texts) {
    const std::u16string units = ToUtf16(text);
    ASSERT_EQ(Utf16Length(text), static_cast<int>(units.size())) << text;
    const std::vector<std::string> letters = Utf16Letters(text);
    ASSERT_EQ(letters.size(), units.size()) << text;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      EXPECT_EQ(Utf16LetterAt(text, i), ToUtf8(std::u16string_view(&units[i], 1))) << text << " at " << i;
      EXPECT_EQ(Utf16LetterAt(text, i), letters[i]) << text << " at " << i;
    }
    EXPECT_EQ(Utf16LetterAt(text, -1), "") << text;
    EXPECT_EQ(Utf16LetterAt(text, static_cast<int>(units.size())), "") << text;
  }
  EXPECT_EQ(Utf16Length("straße"), 6);
  EXPECT_EQ(Utf16LetterAt("ışık", 0), "ı");
  EXPECT_EQ(Utf16LetterAt("a\xF0\x9F\x98\x80", 1), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace glimbo

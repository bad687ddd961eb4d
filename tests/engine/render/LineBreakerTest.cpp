// The lines a text is drawn in where the backend breaks none itself, with every letter ten
// units wide (an accent that combines with its letter none).
#include "engine/render/LineBreaker.h"

#include <gtest/gtest.h>

namespace glimbo {
namespace {

// Works on UTF-8 bytes: one of the form 10xxxxxx continues a letter and adds nothing, so the four
// bytes of "İĞ" measure 20.
float TenPerLetter(std::string_view text) {
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool combining =
        byte == 0xCC || (byte == 0xCD && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xB0);
    if ((byte & 0xC0) != 0x80 && !combining) width += 10;
  }
  return width;
}

struct Case {
  const char* name;
  const char* text;
  // In the units of TenPerLetter, so 30 holds three letters; 0 means that only newlines break the
  // text.
  float wrapWidth;
  std::vector<std::string> lines;
};

class LineBreakerTest : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreakerTest, BreaksAsTheDesktopLayoutDoes) {
  const Case& c = GetParam();
  EXPECT_EQ(LineBreaker::Break(c.text, c.wrapWidth, TenPerLetter), c.lines);
}

// A line exactly as wide as the limit still fits: "aa bb" measures 50 and stays whole at 50, while
// adding " cc" would make 80. In "abcd e" at 30, "abc" fills the first line and the leftover "d"
// shares the next with "e", again exactly 30. Case names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakerTest,
    ::testing::Values(Case{"Empty", "", 100, {""}}, Case{"FitsOnOneLine", "ab cd", 50, {"ab cd"}},
                      Case{"BreaksAtTheSpaceThatOverflows", "aa bb cc", 50, {"aa bb", "cc"}},
                      Case{"KeepsSpacesInsideALine", "aa  bb", 60, {"aa  bb"}},
                      Case{"DropsSpacesAtABreakAndAtTheEnd", "aa   bb   ", 30, {"aa", "bb"}},
                      Case{"EndsALineAtANewline", "aa\nbb", 100, {"aa", "bb"}},
                      Case{"KeepsAnEmptyLine", "aa\n\nbb", 100, {"aa", "", "bb"}},
                      Case{"UnwrappedBreaksOnlyAtNewlines", "aa bb cc\ndd", 0, {"aa bb cc", "dd"}},
                      Case{"BreaksAWordWiderThanTheLineBetweenLetters", "abcdefg", 30, {"abc", "def", "g"}},
                      Case{"TheNextWordJoinsTheBrokenWordsLastLine", "abcd e", 30, {"abc", "d e"}},
                      Case{"AWordThatFitsAloneStartsANewLine", "a bcd", 30, {"a", "bcd"}},
                      Case{"NeverSplitsALetterOfTheFourLanguages", "İĞÜŞñß", 20, {"İĞ", "ÜŞ", "ñß"}},
                      Case{"KeepsAnAccentWithItsLetter", "e\u0301e\u0301e\u0301", 20, {"e\u0301e\u0301", "e\u0301"}},
                      Case{"PutsOneLetterOnALineNarrowerThanIt", "ab", 5, {"a", "b"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace glimbo

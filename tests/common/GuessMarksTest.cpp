#include "common/GuessMarks.h"

#include <gtest/gtest.h>

namespace glimbo {
namespace {

struct MarkCase {
  const char* answer;
  const char* guess;
  const char* marks;
};

TEST(GuessMarks, MarksEveryLetterOfTheGuess) {
  const MarkCase cases[] = {
      {"hello", "level", "12001"},
      {"hello", "lllll", "00220"},
      {"hello", "ollie", "11201"},
      {"these", "geese", "00222"},
      {"adddd", "dddda", "12221"},
      {"kazak", "kayak", "22022"},
      // A misplaced copy left of the exact one gets nothing: the exact match claims the copy.
      {"abcde", "eabce", "01112"},
      {"crane", "eerie", "00102"},
      // Three copies against one, none in place: only the leftmost is another spot.
      {"moist", "oxoxo", "10000"},
      // Upper and lower case are different letters.
      {"hello", "HELLO", "00000"},
      // Turkish dotless and dotted i are different letters.
      {"kıyı", "kiyi", "2020"},
  };
  for (const MarkCase& c : cases) {
    const auto marks = MarkGuess(c.guess, c.answer);
    ASSERT_TRUE(marks.has_value()) << c.guess;
    EXPECT_EQ(MarksToDigits(*marks), c.marks) << c.answer << " / " << c.guess;
  }
}

TEST(GuessMarks, DifferentLengthsGiveNoMarks) {
  EXPECT_FALSE(MarkGuess("hell", "hello").has_value());
  EXPECT_TRUE(MarkGuess("", "")->empty());
}

}  // namespace
}  // namespace glimbo

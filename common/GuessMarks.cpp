/*
 * Marks a guess against an answer and writes marks as digits. MarkGuess converts both texts to
 * UTF-16 and refuses unequal lengths; MarkUtf16 has no such check and needs an answer and marks as
 * long as the guess.
 */
#include "common/GuessMarks.h"

#include "common/Utf16.h"

namespace glimbo {

void MarkUtf16(std::u16string_view guess, std::u16string_view answer, std::span<Mark> marks) {
  const std::size_t length = guess.size();
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t letter = guess[i];
    if (letter == answer[i]) {
      marks[i] = Mark::Correct;
      continue;
    }
    // Copies of the letter that no exact match claimed, less those that misplaced
    // occurrences to the left took already.
    int unclaimed = 0;
    for (std::size_t j = 0; j < length; ++j) {
      if (answer[j] == letter && guess[j] != answer[j]) ++unclaimed;
    }
    // Reads marks already written, so letters must be handled left to right. For "level" against
    // "hello" the second "l" finds two copies less one taken, giving 12001.
    for (std::size_t k = 0; k < i; ++k) {
      if (guess[k] == letter && marks[k] == Mark::AnotherSpot) --unclaimed;
    }
    marks[i] = unclaimed >= 1 ? Mark::AnotherSpot : Mark::NoOccurance;
  }
}

std::optional<std::vector<Mark>> MarkGuess(std::string_view guess, std::string_view answer) {
  const std::u16string g = ToUtf16(guess);
  const std::u16string a = ToUtf16(answer);
  if (g.size() != a.size()) return std::nullopt;
  std::vector<Mark> marks(g.size(), Mark::NoOccurance);
  MarkUtf16(g, a, marks);
  return marks;
}

std::string MarksToDigits(const std::vector<Mark>& marks) {
  std::string digits;
  digits.reserve(marks.size());
  // The enum's numeric values are the stored format, so renumbering them would change how saved
  // marks read.
  for (Mark mark : marks) digits += static_cast<char>('0' + static_cast<int>(mark));
  return digits;
}

}  // namespace glimbo

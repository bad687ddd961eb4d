#include "common/GuessMarks.h"

#include <map>

#include "common/Utf16.h"

namespace glimbo {

std::optional<std::vector<Mark>> MarkGuess(std::string_view guess, std::string_view answer) {
  const std::u16string g = ToUtf16(guess);
  const std::u16string a = ToUtf16(answer);
  if (g.size() != a.size()) return std::nullopt;

  std::map<char16_t, int> remaining;
  for (char16_t letter : a) remaining[letter] += 1;
  for (size_t i = 0; i < g.size(); ++i) {
    if (g[i] == a[i]) remaining[g[i]] -= 1;
  }

  std::vector<Mark> marks;
  marks.reserve(g.size());
  for (size_t i = 0; i < g.size(); ++i) {
    const auto copies = remaining.find(g[i]);
    if (copies == remaining.end()) {
      marks.push_back(Mark::NoOccurance);
    } else if (g[i] == a[i]) {
      marks.push_back(Mark::Correct);
    } else {
      marks.push_back(copies->second >= 1 ? Mark::AnotherSpot : Mark::NoOccurance);
      copies->second -= 1;
    }
  }
  return marks;
}

std::string MarksToDigits(const std::vector<Mark>& marks) {
  std::string digits;
  digits.reserve(marks.size());
  for (Mark mark : marks) digits += static_cast<char>('0' + static_cast<int>(mark));
  return digits;
}

}  // namespace glimbo

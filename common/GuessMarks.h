#pragma once
// The marking rule of a guess against the answer, shared by the game and the service so a
// match is marked exactly as a level is.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo {

enum class Mark { NoOccurance = 0, AnotherSpot = 1, Correct = 2 };

// One mark per UTF-16 code unit of the guess; none when guess and answer differ in length.
// Letters compare exactly (ordinal, case-sensitive). Exact matches claim their copies of a
// letter first; the remaining copies go to misplaced occurrences from left to right.
std::optional<std::vector<Mark>> MarkGuess(std::string_view guess, std::string_view answer);

// The same rule on words already in UTF-16 and of one length, writing one mark per letter
// into `marks` (as long as the guess) without allocating: for code that marks many pairs,
// such as a player weighing which words are still possible.
void MarkUtf16(std::u16string_view guess, std::u16string_view answer, std::span<Mark> marks);

// The marks as digits, "0", "1" or "2" per letter, without separators.
std::string MarksToDigits(const std::vector<Mark>& marks);

}  // namespace glimbo

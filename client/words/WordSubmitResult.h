#pragma once
// The outcome of one guess: a mark per letter, whether the guess is a dictionary word and
// whether it is the answer. Marks travel as digits, "0", "1" or "2" per letter: in saved
// games and in the game service's match state.
#include <optional>
#include <string>
#include <vector>

#include "common/GuessMarks.h"

namespace glimbo {

class WordSubmitResult {
 public:
  using Result = Mark;

  bool wordExists = false;
  std::string submitted;
  std::vector<Result> results;
  bool isCorrectAnswer = false;

  WordSubmitResult() = default;
  WordSubmitResult(std::vector<Result> marks, std::string guess, bool exists, bool correct)
      : wordExists(exists), submitted(std::move(guess)), results(std::move(marks)), isCorrectAnswer(correct) {}

  // Checks the guess against the selected language's dictionary and marks it against the
  // answer. None when the two differ in length (the error is logged).
  static std::optional<WordSubmitResult> Compare(const std::string& submitted, const std::string& correctAnswer);
  std::string ConvertResultsToString() const;
  // One record per digit text, with the guess of the same index when there is one.
  static std::vector<WordSubmitResult> ConvertStringArrayToWordSubmitResult(
      const std::vector<std::string>& submittedWords, const std::vector<std::string>& resultsAsString);
  // {WordExists: True, Submitted: level, IsCorrectAnswer: False, Result: [AnotherSpot,Correct,...]}
  std::string ToString() const;
};

const char* ResultName(WordSubmitResult::Result result);

}  // namespace glimbo

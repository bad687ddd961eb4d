/*
 * Turns a guess into a record of marks and flags, and rebuilds such records from stored digit
 * texts. Compare checks the length first, then the dictionary, and asks for marks only when the
 * guess is a known word. The digits carry marks alone, so a rebuilt record derives its correctness
 * from them and takes the word's existence as given.
 */
#include "client/words/WordSubmitResult.h"

#include "client/words/WordReferences.h"
#include "common/Utf16.h"
#include "engine/core/Log.h"

namespace glimbo {

const char* ResultName(WordSubmitResult::Result result) {
  switch (result) {
    case Mark::NoOccurance:
      return "NoOccurance";
    case Mark::AnotherSpot:
      return "AnotherSpot";
    case Mark::Correct:
      return "Correct";
  }
  return "NoOccurance";
}

std::optional<WordSubmitResult> WordSubmitResult::Compare(const std::string& submitted,
                                                          const std::string& correctAnswer) {
  // Lengths are counted in UTF-16 units, the same measure the marking uses, so a letter of several
  // UTF-8 bytes does not cause a false mismatch.
  const int submittedLength = Utf16Length(submitted);
  const int answerLength = Utf16Length(correctAnswer);
  if (submittedLength != answerLength) {
    Log::Error("Hocam ağır sıkıntı var! submitted: " + submitted + "[" + std::to_string(submittedLength) +
               "], correctAnswer: " + correctAnswer + "[" + std::to_string(answerLength) + "]");
    return std::nullopt;
  }
  const bool exists = WordReferences::IsWordInSelectedLanguage(submitted);
  std::vector<Result> marks(submittedLength, Result::NoOccurance);
  // An unknown word keeps its NoOccurance marks. The dereference needs a value, which the length
  // test above ensures.
  if (exists) marks = *MarkGuess(submitted, correctAnswer);
  // Correctness is an exact string comparison apart from the dictionary result, so a difference in
  // letter case makes it false.
  return WordSubmitResult(std::move(marks), submitted, exists, submitted == correctAnswer);
}

std::string WordSubmitResult::ConvertResultsToString() const { return MarksToDigits(results); }

std::vector<WordSubmitResult> WordSubmitResult::ConvertStringArrayToWordSubmitResult(
    const std::vector<std::string>& submittedWords, const std::vector<std::string>& resultsAsString) {
  std::vector<WordSubmitResult> records;
  // The digit texts set the number of records: surplus guesses are ignored, and a record without a
  // guess keeps an empty one.
  for (size_t i = 0; i < resultsAsString.size(); ++i) {
    WordSubmitResult record;
    // Starts true and is cleared by a "0" or "1", so "22222" counts as the answer and "12001" does
    // not.
    record.isCorrectAnswer = true;
    for (const std::string& digit : Utf16Letters(resultsAsString[i])) {
      if (digit == "2") {
        record.results.push_back(Result::Correct);
      } else if (digit == "1" || digit == "0") {
        record.results.push_back(digit == "1" ? Result::AnotherSpot : Result::NoOccurance);
        record.isCorrectAnswer = false;
      } else {
        Log::Error("Unknown letter result: " + digit);
      }
    }
    if (i < submittedWords.size()) record.submitted = submittedWords[i];
    record.wordExists = true;
    records.push_back(std::move(record));
  }
  return records;
}

std::string WordSubmitResult::ToString() const {
  std::string marks;
  for (size_t i = 0; i < results.size(); ++i) marks += (i > 0 ? "," : "") + std::string(ResultName(results[i]));
  const auto flag = [](bool b) { return b ? "True" : "False"; };
  return std::string("{WordExists: ") + flag(wordExists) + ", Submitted: " + submitted +
         ", IsCorrectAnswer: " + flag(isCorrectAnswer) + ", Result: [" + marks + "]}";
}

}  // namespace glimbo

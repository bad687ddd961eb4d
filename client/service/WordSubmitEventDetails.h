#pragma once
// The event of a submitted word (code 200): its marks, letters and whether it counted.
#include <string>
#include <vector>

#include "client/service/GameSyncEventDetails.h"
#include "client/words/WordSubmitResult.h"

namespace glimbo {

class WordSubmitEventDetails : public GameSyncEventDetails {
 public:
  std::vector<WordSubmitResult::Result> results;
  std::vector<std::string> letters;
  bool wordExists = false;
  std::string submitted;
  bool isCorrectAnswer = false;

  // The guess as a result record; the letters are not part of it.
  WordSubmitResult ConvertToWordSubmitResult() const;
  static std::vector<WordSubmitResult> ConvertToWordSubmitResult(const std::vector<WordSubmitEventDetails>& events);
};

// The marks travel as the integers 0, 1 and 2; any other number is a malformed event.
GLIMBO_JSON_RECORD_DECLARE(WordSubmitEventDetails)

}  // namespace glimbo

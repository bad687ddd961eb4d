#pragma once
// One row of the board: turns key presses into letters, hands a full row to the running game
// mode on Enter, and reveals an evaluation letter by letter.
#include <optional>
#include <string>
#include <vector>

#include "client/play/KeyType.h"
#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class LetterBox;

class WordManager : public Component {
 public:
  static constexpr double kRevealInterval = 0.1;

  std::vector<LetterBox*> letterBoxes;
  std::optional<WordSubmitResult> result;
  int wordLength = 0;

  void SetWordLength(int length);
  void SetVisibilityOfLetters(bool visible);
  void ClearResult() { result.reset(); }
  Routine GameStart();
  void KeyboardType(KeyType keyType, const std::string& letter);
  std::string GetWord() const;
  void SetResult(const WordSubmitResult& evaluation);

 private:
  Routine SetResultRoutine(WordSubmitResult evaluation);
  // The cells in use: those below the word length.
  std::vector<LetterBox*> ActiveBoxes() const;
};

}  // namespace glimbo

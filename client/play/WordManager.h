#pragma once
// One row of the board: turns key presses into letters, hands a full row to the running game
// mode on Enter (a row that is not full, or not a word, is shaken with a message saying why),
// and reveals an evaluation letter by letter.
#include <optional>
#include <string>
#include <vector>

#include "client/play/KeyType.h"
#include "client/presentation/TranslatedStatement.h"
#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class LetterBox;

class WordManager : public Component {
 public:
  static constexpr double kRevealInterval = 0.1;
  // How long the message of a refused row ("Word not found", "Not enough letters") stays.
  static constexpr float kRefusalMessageSeconds = 1.0f;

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
  // Says why the row is not taken and shakes it.
  void Refuse(TranslatedStatement reason);
  // The cells in use: those below the word length.
  std::vector<LetterBox*> ActiveBoxes() const;
};

}  // namespace glimbo

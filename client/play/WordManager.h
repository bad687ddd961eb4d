#pragma once
// One row of the board: turns key presses into letters, hands a full row to the running game
// mode on Enter (a row that is not full, or not a word, is shaken with a message saying why),
// and reveals an evaluation letter by letter. A row whose guess was accepted is closed: it
// takes no more keys, so its revealed tiles stay as they were and it is never submitted twice.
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
  // How long the message of a refused row ("Word not found", "Not enough letters") stays.
  static constexpr float kRefusalMessageSeconds = 1.0f;

  std::vector<LetterBox*> letterBoxes;
  std::optional<WordSubmitResult> result;
  int wordLength = 0;
  // An accepted guess closes the row until the board is set up again.
  bool isClosed = false;

  void SetWordLength(int length);
  void SetVisibilityOfLetters(bool visible);
  // Forgets the evaluation and opens the row again.
  void ClearResult();
  Routine GameStart();
  void KeyboardType(KeyType keyType, const std::string& letter);
  std::string GetWord() const;
  // Puts these letters in the row in place of what it holds, one per cell: a guess of the row
  // that was taken elsewhere than from its typed letters.
  void ShowLetters(const std::string& word);
  void SetResult(const WordSubmitResult& evaluation);
  // True from an accepted guess until its last tile has finished turning.
  bool IsRevealing() const;
  // Ends every animation of the row's cells in its final state (a shake back in place).
  void SettleCells();
  // Says why the row is not taken and shakes it; the row keeps its letters and stays open.
  void Refuse(const std::string& message);

 private:
  Routine SetResultRoutine(WordSubmitResult evaluation);
  // The cells in use: those below the word length.
  std::vector<LetterBox*> ActiveBoxes() const;

  RoutineHandle revealRoutine;
};

}  // namespace glimbo

#pragma once
// One row of the opponent's board: the marks of one opponent guess, left to right.
#include <vector>

#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class OpponentLetterBox;

class OpponentWordManager : public Component {
 public:
  std::vector<OpponentLetterBox*> opponentLetterBoxes;

  void ClearLetters();
  // Marks the first cells; cells beyond the marks stay as they are, marks beyond the cells are
  // dropped, so a guess without marks changes nothing.
  void BindResults(const std::vector<WordSubmitResult::Result>& marks);
};

}  // namespace glimbo

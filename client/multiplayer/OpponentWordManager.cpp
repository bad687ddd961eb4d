/*
 * Gives each mark to the cell at the same position; the loop stops at the shorter list, so neither
 * is read past its end.
 */
#include "client/multiplayer/OpponentWordManager.h"

#include "client/multiplayer/OpponentLetterBox.h"

namespace glimbo {

void OpponentWordManager::ClearLetters() {
  for (OpponentLetterBox* box : opponentLetterBoxes) box->ClearResult();
}

void OpponentWordManager::BindResults(const std::vector<WordSubmitResult::Result>& marks) {
  for (size_t j = 0; j < marks.size() && j < opponentLetterBoxes.size(); ++j)
    opponentLetterBoxes[j]->SetResult(marks[j]);
}

}  // namespace glimbo

/*
 * Passes the opponent's guesses down to the rows, which colour their own cells.
 */
#include "client/multiplayer/OpponentBoardManager.h"

#include "client/multiplayer/OpponentWordManager.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void OpponentBoardManager::HideBoard() { Object().Hide(); }

void OpponentBoardManager::ShowBoard(bool clearExisting) {
  Object().Show();
  if (!clearExisting) return;
  for (OpponentWordManager* row : opponentWordManagers) row->ClearLetters();
}

void OpponentBoardManager::BindResults(const std::vector<WordSubmitResult>& results) {
  // The loop runs over the rows, not the guesses: with six rows and two guesses, rows 2 to 5 are
  // blanked.
  for (size_t i = 0; i < opponentWordManagers.size(); ++i) {
    if (i < results.size()) {
      opponentWordManagers[i]->BindResults(results[i].results);
    } else {
      opponentWordManagers[i]->ClearLetters();
    }
  }
}

}  // namespace glimbo

#pragma once
// The small copy of the opponent's board beside the player's own during a match: only the
// colours of the opponent's marks, never the letters. Every match state rebinds all rows from
// the opponent's whole guess list.
#include <vector>

#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class OpponentWordManager;

class OpponentBoardManager : public Component {
 public:
  // From the top row down; as many rows as guesses the board can show.
  std::vector<OpponentWordManager*> opponentWordManagers;

  void HideBoard();
  void ShowBoard(bool clearExisting);
  // One entry per opponent guess in guess order; rows without a guess are blanked.
  void BindResults(const std::vector<WordSubmitResult>& results);
};

}  // namespace glimbo

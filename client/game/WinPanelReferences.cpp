/*
 * Picks the icon for a finished game. A single-player game knows only a win or anything else,
 * while a match tells win, draw and loss apart.
 */
#include "client/game/WinPanelReferences.h"

namespace glimbo {

const std::string& WinPanelReferences::GetHeaderIcon(bool isSinglePlayer, GameResult result) const {
  if (isSinglePlayer) return result == GameResult::Win ? pictures_.singleplayerWinIcon : pictures_.singleplayerLoseIcon;
  switch (result) {
    case GameResult::Win:
      return pictures_.headerWinIcon;
    case GameResult::Draw:
      return pictures_.headerDrawIcon;
    case GameResult::Lose:
      return pictures_.headerLoseIcon;
  }
  // A value without a case above gets the losing icon.
  return pictures_.headerLoseIcon;
}

}  // namespace glimbo

/*
 * Keeps the icon strings and the two name colours handed in at construction and gives them out by
 * kind of game, result and side of the player.
 */
#pragma once
// The result panel's pictures and name colours.
#include <string>

#include "client/service/GameResult.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace glimbo {

class WinPanelReferences : public Component {
 public:
  // The constructor does not set this, so it must be assigned before anyone reaches the component
  // through it.
  static inline WinPanelReferences* Instance = nullptr;

  struct Pictures {
    std::string headerWinIcon;
    std::string headerDrawIcon;
    std::string headerLoseIcon;
    std::string singleplayerLoseIcon;
    std::string singleplayerWinIcon;
  };

  WinPanelReferences(Pictures pictures, Color localName, Color opponentName)
      : pictures_(std::move(pictures)),
        localPlayerNameTextColor(localName),
        opponentPlayerNameTextColor(opponentName) {}

  // The reference points into pictures_, so it must not outlive this component.
  const std::string& GetHeaderIcon(bool isSinglePlayer, GameResult result) const;
  Color GetNameTextColor(bool isLocalPlayer) const {
    return isLocalPlayer ? localPlayerNameTextColor : opponentPlayerNameTextColor;
  }

 private:
  Pictures pictures_;
  Color localPlayerNameTextColor;
  Color opponentPlayerNameTextColor;
};

}  // namespace glimbo

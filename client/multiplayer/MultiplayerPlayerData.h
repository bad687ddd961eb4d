#pragma once
// One player of a match: whether it is the player on this device, the nickname, and the
// guesses with their marks as the game service last reported them.
#include <string>
#include <vector>

#include "client/words/WordSubmitResult.h"

namespace glimbo {

struct MultiplayerPlayerData {
  bool localPlayer = false;
  std::string nickname;
  std::vector<WordSubmitResult> submitResults;

  MultiplayerPlayerData() = default;
  MultiplayerPlayerData(bool local, std::string name) : localPlayer(local), nickname(std::move(name)) {}
};

}  // namespace glimbo

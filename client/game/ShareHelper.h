#pragma once
// The shareable result of a game and the invitation to the game, handed to the share sheet. A
// result says, in the player's language, the game, which game it was (the day of a daily
// challenge, the level and its length, or an online match) and the score (4/6, X/6 for a game
// not won), then a line of coloured squares per row.
#include <optional>
#include <string>
#include <vector>

#include "client/words/WordSubmitResult.h"

namespace glimbo {

class ShareHelper {
 public:
  static std::string BuildResultText(const std::vector<std::optional<WordSubmitResult>>& results);
  static void ShareResult(const std::vector<std::optional<WordSubmitResult>>& results);
  static void ShareApp();
};

}  // namespace glimbo

#pragma once
// The shareable result of a game (the day or level, then a line of coloured squares per row)
// and the invitation to the game, handed to the share sheet.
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

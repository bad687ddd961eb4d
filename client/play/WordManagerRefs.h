#pragma once
// The board's rows for the result panel and the share text, and the win test of a board.
#include <optional>
#include <vector>

#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class WordManager;

class WordManagerRefs : public Component {
 public:
  static inline WordManagerRefs* Instance = nullptr;

  std::vector<WordManager*> wordManagers;

  // Each row's evaluation in row order; none for rows not evaluated.
  std::vector<std::optional<WordSubmitResult>> GetResults() const;
  // True at the first row that is unevaluated or all correct.
  static bool IsWon(const std::vector<std::optional<WordSubmitResult>>& results);
};

}  // namespace glimbo

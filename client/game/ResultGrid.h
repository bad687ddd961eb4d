#pragma once
// A finished board in miniature: a grid of cells coloured by the marks of the guesses.
#include <optional>
#include <vector>

#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class GridLayoutGroup;

class ResultGrid : public Component {
 public:
  GridLayoutGroup* gridLayoutGroup = nullptr;
  // Grids of a match always have five columns.
  bool isMultiplayerGrid = false;

  void BindResults(const std::vector<std::optional<WordSubmitResult>>& results, bool bindLetters);
};

}  // namespace glimbo

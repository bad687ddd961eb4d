#pragma once
// A finished board in miniature: a grid of cells coloured by the marks of the guesses.
#include <optional>
#include <vector>

#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class GridLayoutGroup;
class SceneObject;

class ResultGrid : public Component {
 public:
  GridLayoutGroup* gridLayoutGroup = nullptr;
  // Grids of a match always have five columns.
  bool isMultiplayerGrid = false;
  // The plate behind the grid, narrowed to the columns in use with this padding around them.
  SceneObject* plate = nullptr;
  float platePadding = 0;

  void BindResults(const std::vector<std::optional<WordSubmitResult>>& results, bool bindLetters);
};

}  // namespace glimbo

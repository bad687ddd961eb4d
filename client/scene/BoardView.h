#pragma once
// Builds the local board: six rows of seven two-sided letter tiles laid out by a grid, with
// the rows, the shared tile clips and the board's designer-set sizes (content/ui/board.json).
namespace glimbo {

class BoardManager;
class LetterBoxReferences;
class SceneObject;
class WordManagerRefs;

struct BoardParts {
  BoardManager* board;
  WordManagerRefs* rows;
  LetterBoxReferences* tiles;
};

class BoardView {
 public:
  // `area` is the rectangle the board fills; `managers` holds the shared tile references.
  static BoardParts Build(SceneObject& area, SceneObject& managers);
};

}  // namespace glimbo

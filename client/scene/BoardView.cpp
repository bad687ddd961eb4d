/*
 * Build reads the design values and creates the tiles as children of one grid, then lists the same
 * tiles by row in WordManager components. Tile makes one cell, calling Side for each of its two
 * faces, and Side fills in the LetterBox's image, text and theme pointers. The clips and intervals
 * are stored once on the managers object rather than on each tile.
 */
#include "client/scene/BoardView.h"

#include "client/play/BoardManager.h"
#include "client/play/LetterBox.h"
#include "client/play/LetterBoxReferences.h"
#include "client/play/WordManager.h"
#include "client/play/WordManagerRefs.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Widgets.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {

// Measurements shared by all tiles of the board, given for a tile at the largest cell size.
struct TileLook {
  float size;
  float radius;
  float outline;
  float letterSize;
};

// One side of a tile: a face and a letter, sized for the largest cell and scaled with it.
SceneObject& Side(SceneObject& tile, const char* name, const TileLook& look, const char* faceKey, const char* letterKey,
                  Image*& face, Text*& letter, ThemeImageColor*& faceTheme, ThemeTextColor*& letterTheme) {
  SceneObject& side = widgets::Placed(tile, name, {0.5f, 0.5f}, {0, 0}, {look.size, look.size});
  face = &widgets::Fill(side, faceKey, look.radius);
  face->SetRaycastTarget(false);
  // The theme component is looked up on the object that was just given its fill, so this has to
  // come after widgets::Fill; the same goes for the letter's theme after widgets::Label.
  faceTheme = side.GetComponent<ThemeImageColor>();
  SceneObject& letterObject = widgets::Stretched(side, "Letter");
  letter = &widgets::Label(letterObject, look.letterSize, true, letterKey);
  letter->SetWrap(false);
  letterTheme = letterObject.GetComponent<ThemeTextColor>();
  return side;
}

// Both sides are centred in the cell at the same size, so they cover each other. The tile starts
// with the front showing and the back hidden.
LetterBox& Tile(SceneObject& grid, int row, int column, const TileLook& look) {
  SceneObject& tile = grid.AddChild("Cell_" + std::to_string(row) + "_" + std::to_string(column));
  tile.Rect().SetSizeDelta({look.size, look.size});
  LetterBox& box = tile.AddComponent<LetterBox>();
  box.canvasGroup = &tile.AddComponent<CanvasGroup>();
  box.anim = &tile.AddComponent<AnimationPlayer>();

  // The front's outline frames the empty tile; the face sits inside it.
  SceneObject& front =
      Side(tile, "Front", look, "letter_box_outline", "letter_box_empty_text", box.frontBackgroundImage,
           box.frontLetter, box.frontThemeImageColor, box.frontLetterThemeText);
  // With a radius of 10 and an outline of 2, the face is inset by 2 and rounded by 8, which keeps
  // the rim equally wide around the corners.
  SceneObject& inner = widgets::Stretched(front, "Face", look.outline);
  widgets::Fill(inner, "letter_box_empty_bg", look.radius - look.outline).SetRaycastTarget(false);
  // Side has already added the letter, so the new face comes after it and would otherwise draw
  // over it.
  inner.SetSiblingIndex(0);  // under the letter
  box.frontContainer = &front;

  SceneObject& back = Side(tile, "Back", look, "letter_box_wrong_bg", "letter_box_wrong_text", box.backBackgroundImage,
                           box.backLetter, box.backThemeImageColor, box.backLetterThemeText);
  back.Hide();
  box.backContainer = &back;
  return box;
}

}  // namespace

BoardParts BoardView::Build(SceneObject& area, SceneObject& managers) {
  const DesignTable values("ui/board");
  const int rows = values.Get<int>("rows");
  const int cellsPerRow = values.Get<int>("cellsPerRow");
  const float maxCellSize = values.Get<float>("maxCellSize");
  // The letter size is a share of the cell: a cell of 100 with a rate of 0.5 gives letters of 50.
  const TileLook look{maxCellSize, values.Get<float>("cornerRadius"), values.Get<float>("outlineWidth"),
                      maxCellSize * values.Get<float>("letterSizeRate")};

  auto& tiles = managers.AddComponent<LetterBoxReferences>();
  tiles.appearAnimationRowInterval = values.Get<float>("appearAnimationRowInterval");
  tiles.appearAnimationLetterInterval = values.Get<float>("appearAnimationLetterInterval");
  tiles.appearAnimation = values.Clip("appearAnimation");
  tiles.scaleUpAnimation = values.Clip("scaleUpAnimation");
  tiles.rotateAnimation = values.Clip("rotateAnimation");
  tiles.shakeAnimation = values.Clip("shakeAnimation");

  SceneObject& boardObject = widgets::Stretched(area, "Board");
  SceneObject& grid = widgets::Stretched(boardObject, "Grid");
  grid.AddComponent<GridLayoutGroup>();
  // Rows holds the WordManager objects only. The tiles stay under Grid, so a tile's row is known
  // from letterBoxes and not from its parent.
  SceneObject& rowsObject = boardObject.AddChild("Rows");

  auto& board = boardObject.AddComponent<BoardManager>();
  board.maxCellSize = maxCellSize;
  board.maxCellSpace = values.Get<float>("maxCellSpace");
  board.resultPause = values.Get<float>("resultPause");
  auto& refs = boardObject.AddComponent<WordManagerRefs>();
  for (int r = 0; r < rows; ++r) {
    auto& row = rowsObject.AddChild("Row_" + std::to_string(r)).AddComponent<WordManager>();
    // Tiles are created row by row and left to right, so the order of the grid's children matches
    // the order in letterBoxes.
    for (int c = 0; c < cellsPerRow; ++c) row.letterBoxes.push_back(&Tile(grid, r, c, look));
    board.wordManagers.push_back(&row);
    // Both lists receive the same pointer at the same index, so row r is the same WordManager in
    // either.
    refs.wordManagers.push_back(&row);
  }
  return {&board, &refs, &tiles};
}

}  // namespace glimbo

/*
 * Paints the guesses of a finished game onto the grid's existing child cells; none are created or
 * destroyed. BindResults first resets the cells, then fixes the column count and plate width, and
 * finally walks the cells row by row, choosing theme keys by mark. Binding again replaces the
 * previous result, so one grid can serve many games.
 */
#include "client/game/ResultGrid.h"

#include "client/play/LetterBoxReferences.h"
#include "client/play/MarkThemeKeys.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/words/StringExtensions.h"
#include "common/Utf16.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr int kRows = 6;

}  // namespace

void ResultGrid::BindResults(const std::vector<std::optional<WordSubmitResult>>& results, bool bindLetters) {
  SceneObject& grid = Object();
  for (int k = 0; k < grid.ChildCount(); ++k) {
    SceneObject& cell = grid.Child(k);
    if (cell.ChildCount() > 0) cell.Child(0).Hide();
    cell.GetComponent<Image>()->SetColor(LetterBoxReferences::Instance->currentTheme.letterBoxEmptyColor);
  }
  int columns = 5;
  int cellCount = 30;
  // Outside a match the columns follow the first guess's length, and 42 cells cover six rows of
  // seven letters. With five letters, cells 0 to 29 fill the rows and cells 30 to 41 are hidden.
  if (!isMultiplayerGrid) {
    columns = !results.empty() && results.front() ? Utf16Length(results.front()->submitted) : 5;
    cellCount = 42;
  }
  // An empty first guess gives 0 columns, which would divide by zero in the loop below.
  if (columns <= 0) columns = 5;
  gridLayoutGroup->SetConstraintCount(columns);
  if (plate != nullptr) {
    const Vec2 cell = gridLayoutGroup->cellSize();
    const Vec2 gap = gridLayoutGroup->spacing();
    // Five cells 10 wide with gaps of 2 and a padding of 3 give 50 + 8 + 6 = 64; the height stays
    // as it was.
    plate->Rect().SetSizeDelta(
        {columns * cell.x + (columns - 1) * gap.x + 2 * platePadding, plate->Rect().sizeDelta().y});
  }

  for (int k = 0; k < cellCount && k < grid.ChildCount(); ++k) {
    SceneObject& cell = grid.Child(k);
    const int r = k / columns;
    const int c = k % columns;
    if (r >= kRows) {
      cell.Hide();
      continue;
    }
    cell.Show();
    SceneObject* label = cell.ChildCount() > 0 ? &cell.Child(0) : nullptr;
    auto* face = cell.GetComponent<ThemeImageColor>();
    const bool hasGuess = r < static_cast<int>(results.size()) && results[r] && !results[r]->submitted.empty() &&
                          c < static_cast<int>(results[r]->results.size());
    if (!hasGuess) {
      face->UpdateComponentWithDataKey("letter_box_empty_bg");
      if (label != nullptr) label->Hide();
      continue;
    }
    const MarkThemeKeys keys = ThemeKeysOfMark(results[r]->results[c]);
    face->UpdateComponentWithDataKey(keys.face);
    if (label != nullptr) {
      label->GetComponent<ThemeTextColor>()->UpdateComponentWithDataKey(keys.letter);
      label->GetComponent<Text>()->SetText(StringExtensions::ToUpperLocalized(Utf16LetterAt(results[r]->submitted, c)));
      label->SetShown(bindLetters);
    }
  }
}

}  // namespace glimbo

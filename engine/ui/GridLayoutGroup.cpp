/*
 * Computes each cell's corner from the child's index and the child count, and gives the children
 * that cell's place and size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/SceneObject.h"

namespace glimbo {

Vec2 GridLayoutGroup::CellTopLeft(int index, int childCount) const {
  // With fewer children than columns, only the used columns count towards the aligned width.
  const int columnsUsed = childCount < columns_ ? childCount : columns_;
  // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = (childCount + columns_ - 1) / columns_;
  const float blockWidth = columnsUsed * cellSize_.x + (columnsUsed > 0 ? (columnsUsed - 1) * spacing_.x : 0);
  const float blockHeight = rows * cellSize_.y + (rows > 0 ? (rows - 1) * spacing_.y : 0);
  const glimbo::Rect inner = InnerRect();
  const float startX = inner.x + (inner.width - blockWidth) * childAlignment.x;
  const float startY = inner.y + (inner.height - blockHeight) * childAlignment.y;
  const int column = index % columns_;
  const int row = index / columns_;
  return {startX + column * (cellSize_.x + spacing_.x), startY + row * (cellSize_.y + spacing_.y)};
}

void GridLayoutGroup::LayoutStep() {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) PlaceChild(*children[i], CellTopLeft(i, count), cellSize_);
}

}  // namespace glimbo

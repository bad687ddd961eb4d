#pragma once
// Lays the children out in rows of a fixed number of columns, left to right, top to bottom,
// every cell the same size; the block of cells is aligned inside the rectangle.
#include "engine/ui/LayoutGroup.h"

namespace glimbo {

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  int constraintCount() const { return columns_; }
  void SetConstraintCount(int columns) { columns_ = columns < 1 ? 1 : columns; }

  // The top-left corner of cell k (in this object's space) for a given number of children.
  Vec2 CellTopLeft(int index, int childCount) const;

 protected:
  void LayoutStep() override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  int columns_ = 1;
};

}  // namespace glimbo

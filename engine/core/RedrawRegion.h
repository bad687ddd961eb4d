#pragma once
// Marks a part of the screen whose pieces move only inside it (a title whose letters jump):
// a change to the layout of anything below this object redraws only its area, widened by
// `margin` layout units on every side to hold how far the pieces carry beyond it. Changes to
// the object itself or above it, and every other change below it (colours, texts, showing),
// still redraw the whole canvas.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimbo {

class RedrawRegion : public Component {
 public:
  float margin = 0;

  // The canvas area a change below this object redraws.
  glimbo::Rect Area() const;
};

}  // namespace glimbo

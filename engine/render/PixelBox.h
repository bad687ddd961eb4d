#pragma once
// The whole pixels that a part of the canvas covers, widened by one on every side: edges drawn
// with antialiasing reach into the next pixel, so a redraw of that part alone must reach them
// too. Right and bottom are exclusive.
#include <cmath>

#include "engine/core/Math.h"

namespace glimbo {

struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // `area` in canvas units, `scale` pixels per unit.
  static PixelBox Covering(const Rect& area, double scale) {
    return {static_cast<int>(std::floor(area.x * scale)) - 1, static_cast<int>(std::floor(area.y * scale)) - 1,
            static_cast<int>(std::ceil((area.x + area.width) * scale)) + 1,
            static_cast<int>(std::ceil((area.y + area.height) * scale)) + 1};
  }
};

}  // namespace glimbo

#pragma once
// A small scene with one of each thing a painter draws: rounded rectangles filled and
// outlined, a tinted icon and a picture in its own colours, a circular clip, a turned
// see-through shape, a wrapped text in Turkish, German and Spanish letters, and a label too
// long for its box, and a title whose lettered tiles jump inside their region (a change there
// redraws that region alone). The desktop's painter and the browser's draw it, and their
// drawings and their layout checks are compared.
#include "engine/core/Math.h"

namespace glimbo {

class SceneObject;

struct PainterScene {
  static constexpr Vec2 kCanvas{320, 320};
  // Pixels per layout unit: the page draws at a phone's density.
  static constexpr double kScale = 2;
  // Where the wrapped text and the long label lie, in layout units.
  static constexpr Rect kWords{16, 176, 288, 90};
  static constexpr Rect kLabel{16, 144, 120, 24};

  static void Build(SceneObject& root);
  // Moves the title's tiles: the next frame redraws the title's region alone.
  static void Jump(SceneObject& root);
};

}  // namespace glimbo

#pragma once
// Where the game's canvas sits in a window or a page of a given size: the canvas keeps its
// layout width and a phone's width-to-height range (0.45 to 0.62), so it is portrait on a
// phone and letterboxed on a wide screen, scaled to fill the room it has and centred.
#include "engine/core/Math.h"

namespace glimbo {

struct CanvasFit {
  static constexpr float kMinAspect = 0.45f;
  static constexpr float kMaxAspect = 0.62f;

  // The canvas in layout units, and where it is drawn in the room's units (points, CSS pixels).
  Vec2 canvas;
  Rect viewport;

  static CanvasFit For(Vec2 room, float canvasWidth);
  // A point of the room in the canvas's layout units.
  Vec2 ToCanvas(Vec2 roomPoint) const;
};

}  // namespace glimbo

#pragma once
#include <optional>
#include <utility>

#include "engine/core/Math.h"

// Anything that changes what the screen shows asks for a redraw; the frame loop draws only
// when one was asked for, so an idle game costs next to nothing. A change known to stay
// inside one part of the canvas (a RedrawRegion's) asks for that part only, and a frame that
// was asked for parts alone redraws just their bounding box.
namespace glimbo::Redraw {

// The whole canvas.
void Request();
// Only this part of the canvas, in canvas units.
void RequestArea(const Rect& canvasArea);
// Whether the whole canvas is asked for already (a part asked for now would add nothing).
bool WholeRequested();

struct Asked {
  bool any = false;
  std::optional<Rect> area;  // empty: the whole canvas
};
// What was asked for since the last call; clears the request.
Asked Take();

// Sets a drawn property and asks for a redraw when the value really changed.
template <typename T, typename V>
bool Assign(T& field, V&& value) {
  if (field == value) return false;
  field = std::forward<V>(value);
  Request();
  return true;
}

}  // namespace glimbo::Redraw

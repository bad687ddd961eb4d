/*
 * Gathers redraw requests between calls of Take into a whole-canvas flag and a growing bounding
 * box. The flag starts set, so the first Take reports a whole redraw.
 */
#include "engine/core/Redraw.h"

#include <algorithm>

namespace glimbo::Redraw {
namespace {
bool whole = true;
std::optional<Rect> area;

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}
}  // namespace

void Request() { whole = true; }

void RequestArea(const Rect& canvasArea) { area = area ? Union(*area, canvasArea) : canvasArea; }

bool WholeRequested() { return whole; }

Asked Take() {
  Asked asked;
  asked.any = whole || area.has_value();
  // A whole request wins: the gathered box is dropped and the area stays empty.
  if (!whole) asked.area = area;
  whole = false;
  area.reset();
  return asked;
}

}  // namespace glimbo::Redraw

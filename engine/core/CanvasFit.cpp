/*
 * Picks a portrait canvas shape for a room, centres it there at one scale for both axes, and maps
 * room points back to canvas units.
 */
#include "engine/core/CanvasFit.h"

#include <algorithm>
#include <cmath>

namespace glimbo {

CanvasFit CanvasFit::For(Vec2 room, float canvasWidth) {
  const float aspect = room.y > 0 ? std::clamp(room.x / room.y, kMinAspect, kMaxAspect) : 0.5f;
  const Vec2 canvas{canvasWidth, std::round(canvasWidth / aspect)};
  // The smaller ratio makes both sides fit; the other axis gets the bars.
  const float scale = std::min(room.x / canvas.x, room.y / canvas.y);
  return {canvas,
          {(room.x - canvas.x * scale) / 2, (room.y - canvas.y * scale) / 2, canvas.x * scale, canvas.y * scale}};
}

Vec2 CanvasFit::ToCanvas(Vec2 roomPoint) const {
  const float perUnit = canvas.x > 0 ? viewport.width / canvas.x : 1.0f;
  return {(roomPoint.x - viewport.x) / perUnit, (roomPoint.y - viewport.y) / perUnit};
}

}  // namespace glimbo

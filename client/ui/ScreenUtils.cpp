/*
 * Divides the canvas's width by its height, or gives 0 without a positive height.
 */
#include "client/ui/ScreenUtils.h"

#include "engine/core/Engine.h"

namespace glimbo {

float ScreenUtils::GetAspectRatio() {
  const Vec2 canvas = Engine::Current().CanvasSize();
  return canvas.y > 0 ? canvas.x / canvas.y : 0.0f;
}

}  // namespace glimbo

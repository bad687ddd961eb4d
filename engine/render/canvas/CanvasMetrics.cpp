/*
 * Answers size questions from the same two caches the painter draws from, so the measured size of
 * a text or picture agrees with what is later drawn.
 */
#include "engine/render/canvas/CanvasMetrics.h"

#include "engine/render/canvas/CanvasPictures.h"
#include "engine/render/canvas/CanvasTextLayouts.h"

namespace glimbo {

Vec2 CanvasMetrics::TextSize(const std::string& text, const TextStyle& style, float wrapWidth) {
  return CanvasTextLayouts::Get(text, style, wrapWidth).size;
}

std::optional<Vec2> CanvasMetrics::PictureSize(const std::string& path) { return CanvasPictures::Size(path); }

DrawingMetrics& DrawingMetrics::Platform() {
  static CanvasMetrics metrics;
  return metrics;
}

}  // namespace glimbo

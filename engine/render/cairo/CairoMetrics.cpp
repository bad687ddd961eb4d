/*
 * Answers size questions from the same two caches that drawing uses, so measuring a text or
 * picture first also prepares it for being drawn.
 */
#include "engine/render/cairo/CairoMetrics.h"

#include <pango/pango.h>

#include "engine/render/cairo/PictureCache.h"
#include "engine/render/cairo/TextLayouts.h"

namespace glimbo {

Vec2 CairoMetrics::TextSize(const std::string& text, const TextStyle& style, float wrapWidth) {
  PangoRectangle logical;
  pango_layout_get_extents(TextLayouts::Get(text, style, wrapWidth), nullptr, &logical);
  // Pango counts in 1/1024 units: 20480 becomes 20.
  return {static_cast<float>(logical.width) / PANGO_SCALE, static_cast<float>(logical.height) / PANGO_SCALE};
}

std::optional<Vec2> CairoMetrics::PictureSize(const std::string& path) {
  return PictureCache::Shared().NativeSize(path);
}

DrawingMetrics& DrawingMetrics::Platform() {
  static CairoMetrics metrics;
  return metrics;
}

}  // namespace glimbo

#pragma once
// The web's drawing metrics: text measured by the browser's own text layout, broken into
// lines as the desktop breaks them (CanvasTextLayouts), and the pictures' sizes from their
// images (CanvasPictures). DrawingMetrics::Platform() is this on the web.
#include "engine/render/DrawingMetrics.h"

namespace glimbo {

class CanvasMetrics final : public DrawingMetrics {
 public:
  Vec2 TextSize(const std::string& text, const TextStyle& style, float wrapWidth) override;
  std::optional<Vec2> PictureSize(const std::string& path) override;
};

}  // namespace glimbo

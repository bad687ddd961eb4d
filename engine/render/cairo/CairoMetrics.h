#pragma once
// The desktop's drawing metrics: text measured with the Pango layouts that draw it, pictures'
// sizes from the process's picture cache. DrawingMetrics::Platform() is this on the desktop.
#include "engine/render/DrawingMetrics.h"

namespace glimbo {

class CairoMetrics final : public DrawingMetrics {
 public:
  Vec2 TextSize(const std::string& text, const TextStyle& style, float wrapWidth) override;
  std::optional<Vec2> PictureSize(const std::string& path) override;
};

}  // namespace glimbo

#pragma once
// What the drawing backend of this build knows before anything is drawn: how large a text is
// when laid out, and how large a content picture is. Fitting labels into their boxes, the
// layout check and the UI's native picture sizes all ask it, so they give the answers of the
// backend that draws: Pango and librsvg on the desktop, the browser's own text layout and
// images on the web.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace glimbo {

class DrawingMetrics {
 public:
  virtual ~DrawingMetrics() = default;

  // The size the text takes in layout units: one line (lines broken only at "\n"), or
  // wrapped at wrapWidth when it is positive, at spaces first and between letters where a
  // word alone is wider than that.
  virtual Vec2 TextSize(const std::string& text, const TextStyle& style, float wrapWidth) = 0;
  // A picture's own size ("Icons/Help") in layout units; none when it cannot be loaded, or
  // (on the web) has not arrived yet.
  virtual std::optional<Vec2> PictureSize(const std::string& path) = 0;

  // The metrics of the backend this build draws with; it is defined by that backend.
  static DrawingMetrics& Platform();
};

}  // namespace glimbo

#pragma once
// The one surface everything is drawn on: the scene renderer and every label and picture go
// through it, and it alone knows the backend (cairo/CairoPainter on the desktop, the
// browser's Canvas 2D context on the web). A painter starts in layout units, y downwards,
// at the pixels per layout unit it was made with. Save and Restore keep the transform and the
// clip on a stack; every transform applies inside the current one (to what is drawn next).
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace glimbo {

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void Save() = 0;
  virtual void Restore() = 0;

  virtual void Translate(double x, double y) = 0;
  virtual void Scale(double sx, double sy) = 0;
  virtual void Rotate(double radians) = 0;
  virtual void Transform(const Affine& matrix) = 0;
  // Back to the layout space the painter started in (canvas units).
  virtual void ResetTransform() = 0;

  // Narrows the clip to a rectangle with rounded corners (0: square ones).
  virtual void Clip(const Rect& rect, double cornerRadius) = 0;
  // The bounding box of the clip in the current space: nothing outside it can show.
  virtual Rect ClipBounds() const = 0;

  // Covers everything inside the clip.
  virtual void Paint(Color color) = 0;
  virtual void FillRoundedRect(const Rect& rect, double cornerRadius, Color color) = 0;
  // A line of this width centred on the rectangle's edge.
  virtual void StrokeRoundedRect(const Rect& rect, double cornerRadius, double lineWidth, Color color) = 0;

  // Draws a content picture ("Icons/Help") stretched over the box, at an opacity. A tinted
  // picture is a shape: its coverage is filled with the tint. Nothing is drawn for a picture
  // that cannot be loaded (or, on the web, has not arrived yet).
  virtual void DrawPicture(const std::string& path, const Rect& box, const std::optional<Color>& tint,
                           float opacity) = 0;

  // Draws the text laid out as DrawingMetrics::TextSize lays it out, the top-left corner of
  // its layout at `origin`; wrapped lines are aligned by the style inside wrapWidth.
  virtual void DrawText(const std::string& text, const TextStyle& style, float wrapWidth, Vec2 origin, Color color) = 0;

  // The corner radius a rounded rectangle is drawn with: at most half its shorter side.
  static double CornerRadius(const Rect& rect, double radius) {
    return std::min({radius, rect.width / 2.0, rect.height / 2.0});
  }
};

}  // namespace glimbo

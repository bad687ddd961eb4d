#pragma once
// The desktop's painter: draws into a Cairo context, texts with Pango (cairo/TextLayouts) and
// pictures rasterized by librsvg at the pixel size they are drawn at (cairo/PictureCache).
// It lives for one drawing: made on a context, it scales it to layout units and gives the
// context back as it found it when destroyed.
#include <cairo.h>

#include "engine/render/Painter.h"

namespace glimbo {

class PictureCache;

class CairoPainter final : public Painter {
 public:
  // `pixelsPerUnit` pixels of the context's space per layout unit; the pictures' rasters are
  // the cache's, which outlives the painter.
  CairoPainter(cairo_t* cr, double pixelsPerUnit, PictureCache& pictures);
  CairoPainter(cairo_t* cr, double pixelsPerUnit);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  void Save() override;
  void Restore() override;
  void Translate(double x, double y) override;
  void Scale(double sx, double sy) override;
  void Rotate(double radians) override;
  void Transform(const Affine& matrix) override;
  void ResetTransform() override;
  void Clip(const Rect& rect, double cornerRadius) override;
  Rect ClipBounds() const override;
  void Paint(Color color) override;
  void FillRoundedRect(const Rect& rect, double cornerRadius, Color color) override;
  void StrokeRoundedRect(const Rect& rect, double cornerRadius, double lineWidth, Color color) override;
  void DrawPicture(const std::string& path, const Rect& box, const std::optional<Color>& tint, float opacity) override;
  void DrawText(const std::string& text, const TextStyle& style, float wrapWidth, Vec2 origin, Color color) override;

 private:
  void RoundedRectangle(const Rect& rect, double cornerRadius);
  void SetSource(Color color);

  cairo_t* cr_;
  double pixelsPerUnit_;
  PictureCache& pictures_;
};

}  // namespace glimbo

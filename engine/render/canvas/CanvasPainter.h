#pragma once
// The web's painter: draws on the page's canvas (Module.canvas, else the element with the id
// "glimbo-canvas") through its 2D context, texts laid out by CanvasTextLayouts, pictures as
// the browser's images (CanvasPictures), a tinted one as its shape filled with the tint.
// It lives for one drawing and gives the context back as it found it when destroyed. The
// transform and the clip are followed here as well, for ClipBounds, which the context does
// not tell.
#include <optional>
#include <vector>

#include "engine/render/Painter.h"

namespace glimbo {

class CanvasPainter final : public Painter {
 public:
  // The game's canvas lies with its top-left corner at `originPixels` of the canvas element's
  // drawing buffer, `pixelsPerUnit` pixels per layout unit (the device pixel ratio is in
  // them). With an area (canvas units), only the whole pixels it covers are drawn.
  CanvasPainter(Vec2 originPixels, double pixelsPerUnit, const std::optional<Rect>& area = std::nullopt);
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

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
  // What Save keeps: the transform from layout units to the buffer's pixels, and the bounding
  // box of the clip in those pixels.
  struct State {
    Affine matrix;
    double left, top, right, bottom;
  };
  void SetTransform(const Affine& matrix);
  void NarrowClip(double left, double top, double right, double bottom);

  Affine base_;
  State state_;
  std::vector<State> saved_;
};

}  // namespace glimbo

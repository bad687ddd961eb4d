/*
 * Turns painter calls in layout units into calls on the browser's 2D context, and mirrors in
 * state_ the two things ClipBounds needs: the current matrix and the clip's bounding box in
 * pixels. Every matrix change goes through SetTransform and every clip through NarrowClip, with a
 * matching call to the context, so the two stay in step. Save and Restore move both stacks
 * together. The constructor opens the drawing and the destructor ends it, so the other calls
 * belong between them.
 */
#include "engine/render/canvas/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBox.h"
#include "engine/render/canvas/CanvasPictures.h"
#include "engine/render/canvas/CanvasTextLayouts.h"

extern "C" {
// engine/render/canvas/Canvas2d.js
void glimbo_canvas_begin(double* sizeOut);
void glimbo_canvas_end();
void glimbo_canvas_save();
void glimbo_canvas_restore();
void glimbo_canvas_set_transform(double a, double b, double c, double d, double e, double f);
void glimbo_canvas_clip(double x, double y, double width, double height, double radius);
void glimbo_canvas_clip_pixels(int left, int top, int right, int bottom);
void glimbo_canvas_paint(float red, float green, float blue, float alpha);
void glimbo_canvas_fill(double x, double y, double width, double height, double radius, float red, float green,
                        float blue, float alpha);
void glimbo_canvas_stroke(double x, double y, double width, double height, double radius, double lineWidth, float red,
                          float green, float blue, float alpha);
void glimbo_canvas_draw_picture(const char* path, double x, double y, double width, double height, float opacity,
                                int tinted, float red, float green, float blue, int pixelWidth, int pixelHeight);
void glimbo_canvas_draw_text(const char* font, const char* text, double x, double baseline, float red, float green,
                             float blue, float alpha);
}

namespace glimbo {

// The scaling applies to a point first and the offset after it: with the origin at (10, 20) and 2
// pixels per unit, the unit point (5, 5) lands on pixel (20, 30).
CanvasPainter::CanvasPainter(Vec2 originPixels, double pixelsPerUnit, const std::optional<Rect>& area)
    : base_(Affine::Translation(originPixels.x, originPixels.y) * Affine::Scaling(pixelsPerUnit, pixelsPerUnit)) {
  double size[2] = {0, 0};
  glimbo_canvas_begin(size);
  // The followed clip starts as the whole drawing buffer, whose size the begin call has just
  // reported.
  state_ = {base_, 0, 0, size[0], size[1]};
  SetTransform(base_);
  if (area) {
    const Rect pixels{static_cast<float>(originPixels.x + area->x * pixelsPerUnit),
                      static_cast<float>(originPixels.y + area->y * pixelsPerUnit),
                      static_cast<float>(area->width * pixelsPerUnit),
                      static_cast<float>(area->height * pixelsPerUnit)};
    // The area is widened to whole pixels, and the same box goes to the context and to the
    // followed clip, so ClipBounds reports what can really be drawn.
    const PixelBox box = PixelBox::Covering(pixels, 1);
    glimbo_canvas_clip_pixels(box.left, box.top, box.right, box.bottom);
    NarrowClip(box.left, box.top, box.right, box.bottom);
  }
}

CanvasPainter::~CanvasPainter() { glimbo_canvas_end(); }

void CanvasPainter::Save() {
  saved_.push_back(state_);
  glimbo_canvas_save();
}

void CanvasPainter::Restore() {
  // A Restore without its Save is ignored on both sides; passing it on would pop a context state
  // that no Save here had pushed.
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
  glimbo_canvas_restore();
}

void CanvasPainter::SetTransform(const Affine& m) {
  state_.matrix = m;
  glimbo_canvas_set_transform(m.a, m.b, m.c, m.d, m.e, m.f);
}

void CanvasPainter::Translate(double x, double y) { Transform(Affine::Translation(x, y)); }
void CanvasPainter::Scale(double sx, double sy) { Transform(Affine::Scaling(sx, sy)); }
// Affine counts angles in degrees while the painter's interface gives radians: pi / 2 becomes 90.
void CanvasPainter::Rotate(double radians) { Transform(Affine::Rotation(radians * 180.0 / M_PI)); }
// The new matrix goes on the right, so it acts in the current local space: after Translate(10, 0)
// and Scale(2, 2), the point (3, 0) lands at (16, 0) of the space before both.
void CanvasPainter::Transform(const Affine& matrix) { SetTransform(state_.matrix * matrix); }
// Back to layout units on the canvas, not to the identity, which would draw in raw buffer pixels.
void CanvasPainter::ResetTransform() { SetTransform(base_); }

// Intersects the followed clip with a pixel box. Left and top are moved first, because right and
// bottom are then held at or beyond them: a clip from 0 to 100 narrowed to 120 to 150 becomes 120
// to 120, empty but never of negative width.
void CanvasPainter::NarrowClip(double left, double top, double right, double bottom) {
  state_.left = std::max(state_.left, left);
  state_.top = std::max(state_.top, top);
  state_.right = std::max(state_.left, std::min(state_.right, right));
  state_.bottom = std::max(state_.top, std::min(state_.bottom, bottom));
}

void CanvasPainter::Clip(const Rect& rect, double cornerRadius) {
  glimbo_canvas_clip(rect.x, rect.y, rect.width, rect.height, CornerRadius(rect, cornerRadius));
  const Affine& m = state_.matrix;
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  // All four corners are needed, since a rotation can make any of them the outermost: a 10 by 10
  // square turned by 45 degrees needs a box about 14.1 wide and high. Rounded corners are left
  // out, so the box may be larger than the real clip.
  for (const Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y + rect.height},
                            Vec2{rect.x + rect.width, rect.y + rect.height}}) {
    const double x = m.a * corner.x + m.c * corner.y + m.e, y = m.b * corner.x + m.d * corner.y + m.f;
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  }
  NarrowClip(left, top, right, bottom);
}

Rect CanvasPainter::ClipBounds() const {
  // A matrix that flattens everything, such as a scale of 0, has no way back to layout units, so
  // the bounds are empty.
  if (!state_.matrix.Invertible()) return {};
  const Affine inverse = state_.matrix.Inverse();
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  // The pixel box is taken back to the current units corner by corner: at 2 pixels per unit, 0 to
  // 200 becomes 0 to 100. Under a rotation the result is again a box around the turned box.
  for (const auto& [px, py] : {std::pair{state_.left, state_.top}, std::pair{state_.right, state_.top},
                               std::pair{state_.left, state_.bottom}, std::pair{state_.right, state_.bottom}}) {
    const double x = inverse.a * px + inverse.c * py + inverse.e, y = inverse.b * px + inverse.d * py + inverse.f;
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  }
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
          static_cast<float>(bottom - top)};
}

void CanvasPainter::Paint(Color c) { glimbo_canvas_paint(c.r, c.g, c.b, c.a); }

void CanvasPainter::FillRoundedRect(const Rect& r, double cornerRadius, Color c) {
  glimbo_canvas_fill(r.x, r.y, r.width, r.height, CornerRadius(r, cornerRadius), c.r, c.g, c.b, c.a);
}

void CanvasPainter::StrokeRoundedRect(const Rect& r, double cornerRadius, double lineWidth, Color c) {
  glimbo_canvas_stroke(r.x, r.y, r.width, r.height, CornerRadius(r, cornerRadius), lineWidth, c.r, c.g, c.b, c.a);
}

void CanvasPainter::DrawPicture(const std::string& path, const Rect& box, const std::optional<Color>& tint,
                                float opacity) {
  // Asking for the size also starts the loading, so a picture not yet there is skipped now and
  // drawn by a redraw after it arrives.
  if (!CanvasPictures::Size(path)) return;
  // A tint is filled into a raster of the pixels the picture covers, so it stays crisp.
  const Affine& m = state_.matrix;
  // The length in pixels of the box's transformed edge, whatever the rotation: 10 units at scale
  // 2, turned by 90 degrees, give the edge (0, 20) and so 20 pixels.
  const int pixelWidth = static_cast<int>(std::ceil(std::hypot(m.a * box.width, m.b * box.width)));
  const int pixelHeight = static_cast<int>(std::ceil(std::hypot(m.c * box.height, m.d * box.height)));
  if (tint && (pixelWidth <= 0 || pixelHeight <= 0)) return;
  const Color c = tint.value_or(Color::White());
  // The tint's alpha multiplies the opacity, so 0.5 and 0.5 draw at 0.25. Without a tint the white
  // is only a filler beside the false flag.
  glimbo_canvas_draw_picture(path.c_str(), box.x, box.y, box.width, box.height, tint ? c.a * opacity : opacity,
                             tint.has_value(), c.r, c.g, c.b, pixelWidth, pixelHeight);
}

void CanvasPainter::DrawText(const std::string& text, const TextStyle& style, float wrapWidth, Vec2 origin,
                             Color color) {
  // The reference belongs to the cache and lasts until the next Get, so nothing in the loop below
  // may ask for another layout.
  const CanvasTextLayout& layout = CanvasTextLayouts::Get(text, style, wrapWidth);
  // Lines align inside the width they wrap at, or else inside the widest line.
  const float room = wrapWidth > 0 ? wrapWidth : layout.size.x;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const float spare = room - layout.lineWidths[i];
    const float x = style.align == TextAlign::Start ? 0 : style.align == TextAlign::Center ? spare / 2 : spare;
    // The text is placed by its baseline, not its top: with an ascent of 16 and a line height of
    // 20, the third line sits 56 below the origin.
    glimbo_canvas_draw_text(layout.font.c_str(), layout.lines[i].c_str(), origin.x + x,
                            origin.y + layout.ascent + layout.lineHeight * static_cast<float>(i), color.r, color.g,
                            color.b, color.a);
  }
}

}  // namespace glimbo

/*
 * Turns painter calls into Cairo calls on one borrowed context, whose state stack carries the
 * transform and clip from call to call. The constructor saves that state and scales it, and the
 * destructor restores it, so Save and Restore calls in between must pair up. Shapes go through one
 * path builder and are then clipped, filled or stroked, which also empties the path for the next.
 * Pictures and texts come from caches that keep ownership of what is drawn.
 */
#include "engine/render/cairo/CairoPainter.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "engine/render/cairo/PictureCache.h"
#include "engine/render/cairo/TextLayouts.h"

namespace glimbo {
namespace {

// The pixel size of a rectangle in the current space, for rasterizing pictures crisply.
void PixelSize(cairo_t* cr, const Rect& r, int& w, int& h) {
  // Each side is measured as a transformed vector, so moves drop out and rotation keeps its
  // length: a 100 by 50 box at scale 2, turned by 90 degrees, still gives 200 by 100.
  double dx = r.width, dy = 0, ex = 0, ey = r.height;
  cairo_user_to_device_distance(cr, &dx, &dy);
  cairo_user_to_device_distance(cr, &ex, &ey);
  w = static_cast<int>(std::ceil(std::hypot(dx, dy)));
  h = static_cast<int>(std::ceil(std::hypot(ex, ey)));
}

}  // namespace

CairoPainter::CairoPainter(cairo_t* cr, double pixelsPerUnit, PictureCache& pictures)
    : cr_(cr), pixelsPerUnit_(pixelsPerUnit), pictures_(pictures) {
  cairo_save(cr_);
  cairo_scale(cr_, pixelsPerUnit_, pixelsPerUnit_);
}

CairoPainter::CairoPainter(cairo_t* cr, double pixelsPerUnit)
    : CairoPainter(cr, pixelsPerUnit, PictureCache::Shared()) {}

CairoPainter::~CairoPainter() { cairo_restore(cr_); }

void CairoPainter::Save() { cairo_save(cr_); }
void CairoPainter::Restore() { cairo_restore(cr_); }
void CairoPainter::Translate(double x, double y) { cairo_translate(cr_, x, y); }
void CairoPainter::Scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
void CairoPainter::Rotate(double radians) { cairo_rotate(cr_, radians); }

void CairoPainter::Transform(const Affine& m) {
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.e, m.f);
  cairo_transform(cr_, &matrix);
}

void CairoPainter::ResetTransform() {
  // This drops every transform on the context, including one set before the painter was made; the
  // clip stays.
  cairo_identity_matrix(cr_);
  cairo_scale(cr_, pixelsPerUnit_, pixelsPerUnit_);
}

void CairoPainter::RoundedRectangle(const Rect& r, double cornerRadius) {
  const double radius = CornerRadius(r, cornerRadius);
  if (radius <= 0) {
    cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    return;
  }
  const double x = r.x, y = r.y, w = r.width, h = r.height;
  // Without a new sub-path, a line would join any current point to the first arc. Cairo itself
  // draws the straight sides between the arcs.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr_, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr_, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void CairoPainter::SetSource(Color c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void CairoPainter::Clip(const Rect& rect, double cornerRadius) {
  RoundedRectangle(rect, cornerRadius);
  // A clip can only shrink the current one; Restore brings the wider one back.
  cairo_clip(cr_);
}

Rect CairoPainter::ClipBounds() const {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(cr_, &left, &top, &right, &bottom);
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
          static_cast<float>(bottom - top)};
}

void CairoPainter::Paint(Color color) {
  SetSource(color);
  cairo_paint(cr_);
}

void CairoPainter::FillRoundedRect(const Rect& rect, double cornerRadius, Color color) {
  RoundedRectangle(rect, cornerRadius);
  SetSource(color);
  cairo_fill(cr_);
}

void CairoPainter::StrokeRoundedRect(const Rect& rect, double cornerRadius, double lineWidth, Color color) {
  RoundedRectangle(rect, cornerRadius);
  // The stroke straddles the edge: a width of 4 reaches 2 units outside the rectangle.
  cairo_set_line_width(cr_, lineWidth);
  SetSource(color);
  cairo_stroke(cr_);
}

void CairoPainter::DrawPicture(const std::string& path, const Rect& box, const std::optional<Color>& tint,
                               float opacity) {
  int pw = 0, ph = 0;
  PixelSize(cr_, box, pw, ph);
  cairo_surface_t* raster = pictures_.Raster(path, pw, ph);
  if (raster == nullptr) return;
  cairo_save(cr_);
  cairo_translate(cr_, box.x, box.y);
  cairo_scale(cr_, box.width / cairo_image_surface_get_width(raster),
              box.height / cairo_image_surface_get_height(raster));
  if (tint) {
    // The raster's alpha acts as a stencil and its colours are ignored; a tint alpha of 0.5 at
    // opacity 0.5 paints with 0.25.
    SetSource(tint->WithAlpha(tint->a * opacity));
    cairo_mask_surface(cr_, raster, 0, 0);
  } else {
    cairo_set_source_surface(cr_, raster, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr_, opacity);
  }
  cairo_restore(cr_);
}

void CairoPainter::DrawText(const std::string& text, const TextStyle& style, float wrapWidth, Vec2 origin,
                            Color color) {
  // The layout is borrowed: a later Get may free it when its cache is full.
  PangoLayout* layout = TextLayouts::Get(text, style, wrapWidth);
  SetSource(color);
  cairo_move_to(cr_, origin.x, origin.y);
  pango_cairo_show_layout(cr_, layout);
}

}  // namespace glimbo

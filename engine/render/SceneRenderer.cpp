/*
 * Walks the object tree recursively and paints it through one Cairo context, whose matrix and clip
 * stack carry positions and masks down from parent to child while opacity travels as a multiplied
 * argument. Draw sets up the canvas space and stores its scale, DrawObject handles a node and
 * recurses, and images, labels and particles are painted from there. Pictures come from the cache
 * at the pixel size the current matrix gives them. A clip set by the caller before Draw stays in
 * force, so a partial redraw uses the same path as a full one. WritePng runs that path on a
 * temporary image.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr double kPressedScale = 0.95;
constexpr float kDisabledAlpha = 0.45f;

// Adds the outline to the path without painting it, so callers can fill, stroke or clip with it.
// The radius is held to half the shorter side: a 100 by 20 box with radius 30 gets 10 and becomes
// a pill.
void RoundedRectangle(cairo_t* cr, const Rect& r, double radius) {
  radius = std::min({radius, r.width / 2.0, r.height / 2.0});
  if (radius <= 0) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    return;
  }
  const double x = r.x, y = r.y, w = r.width, h = r.height;
  // Without a fresh sub-path, the first arc would be joined by a line to whatever point the
  // context was left at.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Multiplies onto the current matrix instead of replacing it, which is how a child's local matrix
// ends up relative to its parent's.
void SetMatrix(cairo_t* cr, const Affine& m) {
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.e, m.f);
  cairo_transform(cr, &matrix);
}

// The pixel size of a rectangle in the current space, for rasterizing pictures crisply.
void PixelSize(cairo_t* cr, const Rect& r, int& w, int& h) {
  // The two sides are transformed as separate vectors and their lengths taken, so rotation does
  // not change the result. A 100 by 50 box at scale 2 inside a pressed button (0.95) gives 190 by
  // 95 pixels.
  double dx = r.width, dy = 0, ex = 0, ey = r.height;
  cairo_user_to_device_distance(cr, &dx, &dy);
  cairo_user_to_device_distance(cr, &ex, &ey);
  w = static_cast<int>(std::ceil(std::hypot(dx, dy)));
  h = static_cast<int>(std::ceil(std::hypot(ex, ey)));
}

// Whether a rectangle of the current space, widened by `margin` on every side, reaches into
// the area being drawn. A frame that redraws a part of the canvas skips laying out and
// painting everything else.
bool ReachesClip(cairo_t* cr, const Rect& r, float margin) {
  // Cairo reports the clip in the current user space, so it compares directly with the rectangle.
  // Under rotation it is a bounding box, which may let through something that is not visible but
  // does not reject something that is.
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  return r.x - margin < right && r.x + r.width + margin > left && r.y - margin < bottom &&
         r.y + r.height + margin > top;
}

}  // namespace

SceneRenderer::SceneRenderer() {
  // The lookup captures this renderer and reads its picture cache, so it must not outlive the
  // renderer; the destructor clears it.
  Image::SetNativeSizeLookup([this](const std::string& path) { return pictures_.NativeSize(path); });
}

SceneRenderer::~SceneRenderer() { Image::SetNativeSizeLookup(nullptr); }

void SceneRenderer::Draw(cairo_t* cr, Engine& engine, double scale) {
  // Kept for DrawParticles, which throws the accumulated matrix away and has to rebuild the canvas
  // scale.
  scale_ = scale;
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  const Vec2 canvas = engine.CanvasSize();
  // The clip intersects with one already on the context, so the clear below wipes just the part
  // being redrawn.
  cairo_rectangle(cr, 0, 0, canvas.x, canvas.y);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, clear_.r, clear_.g, clear_.b, clear_.a);
  cairo_paint(cr);
  for (int i = 0; i < engine.Root().ChildCount(); ++i) DrawObject(cr, engine.Root().Child(i), 1.0f);
  cairo_restore(cr);
}

// A hidden, destroyed or almost transparent object ends the walk here, and its whole subtree goes
// undrawn with it. Opacity multiplies on the way down: a group at 0.5 holding a disabled button
// draws that button and its children at 0.225.
void SceneRenderer::DrawObject(cairo_t* cr, SceneObject& object, float alpha) {
  if (!object.IsShown() || object.IsDestroyed()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha();
  // A button that cannot be tapped yet looks it.
  if (const auto* button = object.GetComponent<Button>(); button && !button->interactable()) alpha *= kDisabledAlpha;
  if (alpha <= 0.002f) return;

  cairo_save(cr);
  SetMatrix(cr, object.Rect().LocalMatrix());
  const Rect rect = object.Rect().LocalRect();
  if (const auto* button = object.GetComponent<Button>(); button && button->IsPressed()) {
    const Vec2 c = rect.Center();
    // Scales about the rectangle's centre by moving the centre to the origin and back. The
    // children are drawn under the same matrix, so a button's label shrinks with it.
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, kPressedScale, kPressedScale);
    cairo_translate(cr, -c.x, -c.y);
  }
  // Components paint in list order, so a later one covers an earlier one on the same object.
  for (const auto& component : object.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      if (ReachesClip(cr, rect, 0)) DrawImage(cr, *image, rect, alpha);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      // Glyphs may reach a little beyond the label's box (accents, descenders, a long word).
      if (ReachesClip(cr, rect, text->fontSize())) text_.Draw(cr, *text, rect, alpha);
    }
  }
  // Set after the object's own images and texts, so the mask cuts its children but not itself. The
  // restore below lifts it again for the siblings.
  if (const auto* mask = object.GetComponent<RectMask>()) {
    RoundedRectangle(cr, rect, mask->cornerRadius);
    cairo_clip(cr);
  }
  for (int i = 0; i < object.ChildCount(); ++i) DrawObject(cr, object.Child(i), alpha);
  cairo_restore(cr);
  // Runs after the restore, so the particles lie over the children and escape this object's own
  // mask, while masks of its ancestors still cut them.
  if (object.GetComponent<ParticleSystem>() != nullptr) DrawParticles(cr, object, alpha);
}

void SceneRenderer::DrawImage(cairo_t* cr, const Image& image, const Rect& rect, float alpha) {
  const Color c = image.color();
  // An invisible fill does not end the drawing when there is an outline, because that has its own
  // colour.
  if (c.a * alpha <= 0.002f && image.outlineWidth() <= 0) return;
  cairo_save(cr);
  // Shows the left part of the image without squeezing it: at 0.25, a 200 wide image is cut off
  // after 50. The clip ends with the restore, so the outline further down still runs around the
  // full rectangle.
  if (image.fillAmount() < 1) {
    cairo_rectangle(cr, rect.x, rect.y, rect.width * image.fillAmount(), rect.height);
    cairo_clip(cr);
  }
  if (image.picture().empty()) {
    RoundedRectangle(cr, rect, image.cornerRadius());
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    cairo_fill(cr);
  } else if (const auto native = pictures_.NativeSize(image.picture())) {
    Rect box = rect;
    if (image.preserveAspect() && native->x > 0 && native->y > 0) {
      // Fits the whole picture inside and centres it. A 50 by 50 picture in a 200 by 100 rectangle
      // gets min(4, 2) = 2, so it is drawn 100 by 100 with 50 free on the left and right.
      const float fit = std::min(rect.width / native->x, rect.height / native->y);
      box = {rect.x + (rect.width - native->x * fit) / 2, rect.y + (rect.height - native->y * fit) / 2, native->x * fit,
             native->y * fit};
    }
    int pw = 0, ph = 0;
    PixelSize(cr, box, pw, ph);
    if (cairo_surface_t* raster = pictures_.Raster(image.picture(), pw, ph)) {
      // The raster's size need not match the request exactly, so the scale is taken from its real
      // dimensions; it then fills the box whatever size came back.
      const double sx = box.width / cairo_image_surface_get_width(raster);
      const double sy = box.height / cairo_image_surface_get_height(raster);
      cairo_translate(cr, box.x, box.y);
      cairo_scale(cr, sx, sy);
      // Pure white counts as no tint, and the picture keeps its own colours.
      const bool tint = image.tinted() && !(c.r == 1 && c.g == 1 && c.b == 1);
      if (tint) {
        // A tinted picture is a shape: its coverage painted in the colour.
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
        cairo_mask_surface(cr, raster, 0, 0);
      } else {
        cairo_set_source_surface(cr, raster, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint_with_alpha(cr, c.a * alpha);
      }
    }
  }
  cairo_restore(cr);
  if (image.outlineWidth() > 0 && image.picture().empty()) {
    const Color o = image.outlineColor();
    const float w = image.outlineWidth();
    // A stroke straddles its path, so the path is moved in by half the width to keep the line
    // inside the rectangle. With width 4 and radius 10 the path has radius 8, and the stroke's
    // outer edge comes back to 10.
    RoundedRectangle(cr, {rect.x + w / 2, rect.y + w / 2, rect.width - w, rect.height - w},
                     std::max(0.0f, image.cornerRadius() - w / 2));
    cairo_set_line_width(cr, w);
    cairo_set_source_rgba(cr, o.r, o.g, o.b, o.a * alpha);
    cairo_stroke(cr);
  }
}

void SceneRenderer::DrawParticles(cairo_t* cr, SceneObject& object, float alpha) {
  const auto* system = object.GetComponent<ParticleSystem>();
  if (!object.IsShownInHierarchy()) return;
  // Particles live in canvas space: draw them with the canvas scale only.
  cairo_save(cr);
  // Resetting the matrix leaves the clip alone, so masks still apply. It also drops any transform
  // the caller had set, so the canvas origin must be the surface's origin.
  cairo_identity_matrix(cr);
  cairo_scale(cr, scale_, scale_);
  for (const Particle& p : system->Particles()) {
    // Fades out over the last 0.4 of the life: with life 2 and age 1.8 the factor is 0.5.
    const float fade = std::clamp((p.life - p.age) / 0.4f, 0.0f, 1.0f);
    cairo_save(cr);
    cairo_translate(cr, p.position.x, p.position.y);
    cairo_rotate(cr, p.rotation * M_PI / 180.0);
    // Narrows the rectangle along its own width to look like a turning flake; the floor of 0.15
    // keeps it from vanishing edge-on.
    const double flutter = std::max(0.15, std::abs(std::cos(static_cast<double>(p.flutterPhase))));
    cairo_scale(cr, flutter, 1);
    cairo_rectangle(cr, -p.size.x / 2, -p.size.y / 2, p.size.x, p.size.y);
    cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a * alpha * fade);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

bool SceneRenderer::WritePng(Engine& engine, const std::filesystem::path& file, double scale) {
  const Vec2 canvas = engine.CanvasSize();
  const int w = static_cast<int>(std::lround(canvas.x * scale));
  const int h = static_cast<int>(std::lround(canvas.y * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, engine, scale);
  cairo_destroy(cr);
  // A surface that could not be created carries its error status into this call, so this one check
  // also covers a failed allocation.
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    Log::Error("Screenshot " + file.string() + " cannot be written: " + cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace glimbo

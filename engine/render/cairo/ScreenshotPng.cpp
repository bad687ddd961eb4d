// The desktop's screenshots: a frame drawn by Cairo into an image and written as PNG.
#include <cairo.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cairo/CairoPainter.h"

namespace glimbo {

bool SceneRenderer::WritePng(Engine& engine, const std::filesystem::path& file, double scale) {
  const Vec2 canvas = engine.CanvasSize();
  const int w = static_cast<int>(std::lround(canvas.x * scale));
  const int h = static_cast<int>(std::lround(canvas.y * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  {
    CairoPainter painter(cr, scale);
    Draw(painter, engine);
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    Log::Error("Screenshot " + file.string() + " cannot be written: " + cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace glimbo

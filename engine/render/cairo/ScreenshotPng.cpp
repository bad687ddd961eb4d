// The desktop's screenshots: a frame drawn by Cairo into an image and written as PNG.
#include <cairo.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cairo/CairoPainter.h"
#include "engine/render/cairo/ImagePng.h"

namespace glimbo {

// Draws a frame into an image of its own, apart from any window, and frees it whether or not
// writing succeeds; a failure is logged and returned as false.
bool SceneRenderer::WritePng(Engine& engine, const std::filesystem::path& file, double scale) {
  const Vec2 canvas = engine.CanvasSize();
  // Rounded to the nearest pixel: 411 units at 1.5 give 617.
  const int w = static_cast<int>(std::lround(canvas.x * scale));
  const int h = static_cast<int>(std::lround(canvas.y * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  {
    // The block ends the painter first, since its destructor still uses the context.
    CairoPainter painter(cr, scale);
    Draw(painter, engine);
  }
  cairo_destroy(cr);
  const std::optional<std::string> failure = WriteImagePng(surface, file);
  cairo_surface_destroy(surface);
  if (failure) {
    Log::Error("Screenshot " + file.string() + " cannot be written: " + *failure);
    return false;
  }
  return true;
}

}  // namespace glimbo

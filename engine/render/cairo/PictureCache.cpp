/*
 * Finds a picture by path, decodes it once and hands out surfaces it keeps owning. Both lookups go
 * through Load, which fills one entry per path, failures included; SVG drawings are then cached
 * per pixel size in a second map. Callers get borrowed pointers, and an SVG raster lasts only
 * until that map is emptied, so it should be used before the next Raster call.
 */
#include "engine/render/cairo/PictureCache.h"

#include <librsvg/rsvg.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace glimbo {
namespace {
// Rasters kept at most; a resize of the window makes new sizes, so old ones are let go.
constexpr size_t kMaxRasters = 600;
}  // namespace

// At most one of the two handles is set; with both null the entry records a failed load.
struct PictureCache::Source {
  RsvgHandle* svg = nullptr;
  cairo_surface_t* png = nullptr;
  Vec2 size{};
  ~Source() {
    if (svg != nullptr) g_object_unref(svg);
    if (png != nullptr) cairo_surface_destroy(png);
  }
};

PictureCache::PictureCache() = default;

PictureCache& PictureCache::Shared() {
  // Never destroyed: a picture drawn while the process ends still finds its cache.
  static auto& shared = *new PictureCache();
  return shared;
}

PictureCache::~PictureCache() {
  // PNG surfaces are not in this map; each Source frees its own.
  for (auto& [key, surface] : rasters_) cairo_surface_destroy(surface);
}

PictureCache::Source* PictureCache::Load(const std::string& path) {
  // A failed path is found here too, so it is neither read nor logged again.
  if (auto it = sources_.find(path); it != sources_.end()) return it->second.get();
  auto source = std::make_unique<Source>();
  // An SVG wins over a PNG of the same path, and one that cannot be read does not fall back to the
  // PNG.
  if (const auto svgFile = Resources::Find(path, {".svg"})) {
    GError* error = nullptr;
    source->svg = rsvg_handle_new_from_file(svgFile->c_str(), &error);
    if (source->svg == nullptr) {
      Log::Error("Picture " + path + " cannot be read: " + (error ? error->message : "unknown error"));
      if (error) g_error_free(error);
    } else {
      gdouble w = 0, h = 0;
      // Sizes in percent have no pixel value; the view box then stands in, or 100 by 100 without
      // one.
      if (!rsvg_handle_get_intrinsic_size_in_pixels(source->svg, &w, &h)) {
        RsvgRectangle viewBox;
        gboolean hasViewBox = FALSE;
        rsvg_handle_get_intrinsic_dimensions(source->svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        w = hasViewBox ? viewBox.width : 100;
        h = hasViewBox ? viewBox.height : 100;
      }
      source->size = {static_cast<float>(w), static_cast<float>(h)};
    }
  } else if (const auto pngFile = Resources::Find(path, {".png"})) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(pngFile->c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
      Log::Error("Picture " + path + " cannot be read");
      cairo_surface_destroy(png);
    } else {
      source->png = png;
      source->size = {static_cast<float>(cairo_image_surface_get_width(png)),
                      static_cast<float>(cairo_image_surface_get_height(png))};
    }
  } else {
    Log::Warning("Picture not found: " + path);
  }
  Source* raw = source.get();
  sources_.emplace(path, std::move(source));
  return raw;
}

std::optional<Vec2> PictureCache::NativeSize(const std::string& path) {
  const Source* source = Load(path);
  if (source->svg == nullptr && source->png == nullptr) return std::nullopt;
  return source->size;
}

cairo_surface_t* PictureCache::Raster(const std::string& path, int pixelWidth, int pixelHeight) {
  Source* source = Load(path);
  // A PNG comes back at its own size whatever was asked, so the drawer has to scale it.
  if (source->png != nullptr) return source->png;
  if (source->svg == nullptr || pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
  const auto key = std::make_tuple(path, pixelWidth, pixelHeight);
  if (auto it = rasters_.find(key); it != rasters_.end()) return it->second;
  if (rasters_.size() >= kMaxRasters) {
    for (auto& [k, surface] : rasters_) cairo_surface_destroy(surface);
    rasters_.clear();
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(source->svg, cr, &viewport, &error)) {
    Log::Error("Picture " + path + " cannot be drawn: " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  // A drawing that failed is kept as well, so the same size is not tried again until the map is
  // emptied.
  rasters_.emplace(key, surface);
  return surface;
}

}  // namespace glimbo

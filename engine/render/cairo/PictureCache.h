#pragma once
// Pictures by resource path: SVG through librsvg, PNG through Cairo. SVGs are rasterized at
// the pixel size they are drawn at and kept, so a frame of the same screen costs a copy.
// The process shares one cache (Shared): its window, its screenshots and the pictures' own
// sizes the UI asks for read each file once.
#include <cairo.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Math.h"

namespace glimbo {

class PictureCache {
 public:
  PictureCache();
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  static PictureCache& Shared();

  // The picture's own size in layout units, none when it cannot be loaded.
  std::optional<Vec2> NativeSize(const std::string& path);
  // The picture as an image of (about) this many pixels, or null when it cannot be loaded.
  // The surface belongs to the cache.
  cairo_surface_t* Raster(const std::string& path, int pixelWidth, int pixelHeight);

 private:
  struct Source;
  Source* Load(const std::string& path);

  std::map<std::string, std::unique_ptr<Source>> sources_;
  std::map<std::tuple<std::string, int, int>, cairo_surface_t*> rasters_;
};

}  // namespace glimbo

/*
 * Decodes a PNG with Cairo and copies it row by row into a new SDL surface, turning each
 * premultiplied pixel into a straight one on the way. The Cairo surface is destroyed on either
 * path, so the SDL surface is the one thing that outlives the call.
 */
#include "engine/render/WindowIcon.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace glimbo {
namespace {

// One premultiplied Cairo pixel with its colours divided by its alpha again.
std::uint32_t Straight(std::uint32_t pixel, bool opaque) {
  const std::uint32_t alpha = opaque ? 255 : pixel >> 24;
  if (alpha == 0) return 0;
  // Premultiplied 64 at alpha 128 gives 64 * 255 / 128 = 127, rounded down. The cap keeps a
  // channel larger than its alpha from spilling into the neighbouring channel's bits.
  const auto channel = [&](int shift) { return std::min<std::uint32_t>(255, ((pixel >> shift) & 255) * 255 / alpha); };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

SDL_Surface* LoadWindowIcon(const std::filesystem::path& png) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
  if (const cairo_status_t status = cairo_surface_status(picture); status != CAIRO_STATUS_SUCCESS) {
    Log::Warning("The window's icon " + png.string() + " cannot be read: " + cairo_status_to_string(status));
    cairo_surface_destroy(picture);
    return nullptr;
  }
  cairo_surface_flush(picture);
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  // RGB24 leaves the top byte undefined, so it must not be read as alpha.
  const bool opaque = cairo_image_surface_get_format(picture) == CAIRO_FORMAT_RGB24;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon != nullptr) {
    const unsigned char* rows = cairo_image_surface_get_data(picture);
    for (int y = 0; y < height; ++y) {
      auto* to = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(icon->pixels) + y * icon->pitch);
      for (int x = 0; x < width; ++x) {
        std::uint32_t pixel;
        std::memcpy(&pixel, rows + y * cairo_image_surface_get_stride(picture) + 4 * x, sizeof pixel);
        to[x] = Straight(pixel, opaque);
      }
    }
  }
  cairo_surface_destroy(picture);
  return icon;
}

}  // namespace glimbo

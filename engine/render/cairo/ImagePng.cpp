#include "engine/render/cairo/ImagePng.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace glimbo {
namespace {

// Low enough to be quick, high enough that a screen of flat colours still shrinks about as
// much as at the default level with filters.
constexpr int kDeflateLevel = 2;

bool IsOpaque(const unsigned char* data, int width, int height, int stride) {
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) != 255) return false;
    }
  }
  return true;
}

// One row of Cairo pixels as PNG bytes: R G B (A), the colours divided by alpha again and
// rounded as Cairo rounds them.
void ConvertRow(const std::uint32_t* pixels, int width, bool opaque, unsigned char* out) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = pixels[x];
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t r = (pixel >> 16) & 255, g = (pixel >> 8) & 255, b = pixel & 255;
    if (opaque) {
      *out++ = static_cast<unsigned char>(r);
      *out++ = static_cast<unsigned char>(g);
      *out++ = static_cast<unsigned char>(b);
      continue;
    }
    if (alpha == 0) {
      r = g = b = 0;
    } else if (alpha != 255) {
      r = (r * 255 + alpha / 2) / alpha;
      g = (g * 255 + alpha / 2) / alpha;
      b = (b * 255 + alpha / 2) / alpha;
    }
    *out++ = static_cast<unsigned char>(r);
    *out++ = static_cast<unsigned char>(g);
    *out++ = static_cast<unsigned char>(b);
    *out++ = static_cast<unsigned char>(alpha);
  }
}

// libpng reports its errors by a long jump back here; nothing in this function needs a
// destructor run between setjmp and the jump.
bool Encode(std::FILE* out, const unsigned char* data, int width, int height, int stride, bool opaque,
            unsigned char* row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kDeflateLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    ConvertRow(reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride), width, opaque, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<std::string> WriteImagePng(cairo_surface_t* image, const std::filesystem::path& file) {
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    return std::string(cairo_status_to_string(cairo_surface_status(image)));
  }
  if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return std::string("not an ARGB32 image");
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  if (width <= 0 || height <= 0 || data == nullptr) return std::string("an empty image");
  const bool opaque = IsOpaque(data, width, height, stride);
  std::vector<unsigned char> row(static_cast<size_t>(width) * 4);

  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return std::string("the file cannot be opened for writing");
  const bool encoded = Encode(out, data, width, height, stride, opaque, row.data());
  const bool written = encoded && std::ferror(out) == 0;
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return std::nullopt;
  // What was written is no picture; a device or other special file is left as it is.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
  return std::string(encoded ? "the file cannot be written whole" : "the image cannot be encoded");
}

}  // namespace glimbo

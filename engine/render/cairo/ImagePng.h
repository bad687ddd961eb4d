#pragma once
// Writes a Cairo image (ARGB32, premultiplied) as a PNG file with the same pixels Cairo's own
// writer gives (RGB when every pixel is opaque, else RGBA with the alpha divided out again),
// but encoded for speed: deflate at a low level and no row filter. A drawn screen is mostly
// flat areas, which compress well without one, and the encoding was most of a screenshot's
// time at Cairo's settings. Returns the reason on failure (a file that cannot be opened or
// written whole), and never leaves a half-written file reported as written.
#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>

namespace glimbo {

// Nothing when the file was written; otherwise why not.
std::optional<std::string> WriteImagePng(cairo_surface_t* image, const std::filesystem::path& file);

}  // namespace glimbo

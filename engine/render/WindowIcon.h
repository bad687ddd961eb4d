#pragma once
// A window's icon from a PNG file: the picture in the form SDL hands to the desktop (32-bit
// ARGB with straight alpha; Cairo reads PNGs with their colours premultiplied by alpha).
#include <SDL.h>

#include <filesystem>

namespace glimbo {

// The caller frees the surface; null, with a warning logged, when the file cannot be read.
SDL_Surface* LoadWindowIcon(const std::filesystem::path& png);

}  // namespace glimbo

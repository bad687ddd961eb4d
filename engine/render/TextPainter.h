#pragma once
// Draws text labels with Pango in the game's typeface, which fontconfig finds with every
// letter of the four languages.
#include <cairo.h>

#include <string>

#include "engine/core/Math.h"

namespace glimbo {

class Text;

class TextPainter {
 public:
  static constexpr const char* kFamily = "DejaVu Sans";
  static constexpr const char* kMonospaceFamily = "DejaVu Sans Mono";

  // Draws the label inside its rectangle (in the context's current space) at an opacity.
  void Draw(cairo_t* cr, const Text& text, const Rect& rect, float alpha) const;
  // The size the text takes at a font size, wrapped at maxWidth when positive.
  static Vec2 Measure(const std::string& text, float fontSize, bool bold, float maxWidth);
};

}  // namespace glimbo

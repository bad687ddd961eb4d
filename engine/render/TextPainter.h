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

  // How a label sits in a box: the font size it is drawn at (shrunk towards its floor while
  // it does not fit) and the size the text takes then.
  struct Fit {
    float fontSize = 0;
    Vec2 size;
  };
  static Fit FitInto(const Text& text, Vec2 room);
  // The widest word of the label at a font size: a wrapped label narrower than it breaks the
  // word between letters.
  static float WidestWord(const Text& text, float fontSize);
  // Where the drawn text lies in its box, by the label's alignment.
  static Rect Placed(const Text& text, const Rect& box, Vec2 used);

  // Draws the label inside its rectangle (in the context's current space) at an opacity.
  void Draw(cairo_t* cr, const Text& text, const Rect& rect, float alpha) const;
  // The size the text takes at a font size, wrapped at maxWidth when positive.
  static Vec2 Measure(const std::string& text, float fontSize, bool bold, float maxWidth);
};

}  // namespace glimbo

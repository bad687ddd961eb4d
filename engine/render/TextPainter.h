#pragma once
// Lays out and draws text labels in the game's typeface, with the metrics of the backend that
// draws (DrawingMetrics), so a label fits its box the same way wherever it is measured.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace glimbo {

class Painter;
class Text;

class TextPainter {
 public:
  // How a label sits in a box: the font size it is drawn at (shrunk towards its floor while
  // it does not fit), the size the text takes then, and the text drawn: the label's own, or
  // its start and "…" for a label that ellipsizes and does not fit at its floor.
  struct Fit {
    float fontSize = 0;
    Vec2 size;
    std::string text;
  };
  static Fit FitInto(const Text& text, Vec2 room);
  // The widest word of the label at a font size: a wrapped label narrower than it breaks the
  // word between letters.
  static float WidestWord(const Text& text, float fontSize);
  // Where the drawn text lies in its box, by the label's alignment.
  static Rect Placed(const Text& text, const Rect& box, Vec2 used);

  // Draws the label inside its rectangle (in the painter's current space) at an opacity.
  void Draw(Painter& painter, const Text& text, const Rect& rect, float alpha) const;
  // The size the text takes at a font size, wrapped at maxWidth when positive.
  static Vec2 Measure(const std::string& text, float fontSize, bool bold, float maxWidth);
};

}  // namespace glimbo

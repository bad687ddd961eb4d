#pragma once
// Texts laid out by the browser's own text measure (the canvas's measureText), broken into
// lines by the desktop's rules (LineBreaker). A label is measured frame after frame while it
// is fitted and drawn: its layout is kept, so a frame asks the browser only about text it
// has not shown before.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace glimbo {

struct CanvasTextLayout {
  // The canvas's font for the style, as CSS gives it ("bold 20px ...").
  std::string font;
  std::vector<std::string> lines;
  std::vector<float> lineWidths;
  // From the top of a line to its baseline, and from one line's top to the next one's.
  float ascent = 0;
  float lineHeight = 0;
  // The whole layout: its widest line, and all its lines.
  Vec2 size;
};

class CanvasTextLayouts {
 public:
  // The layout of a text in a style, wrapped at wrapWidth when positive. It is the cache's:
  // it stays valid until the next call.
  static const CanvasTextLayout& Get(const std::string& text, const TextStyle& style, float wrapWidth);
  // Forgets every layout: the fonts changed (a web font arrived after the first texts were
  // measured with a fallback).
  static void Forget();
};

}  // namespace glimbo

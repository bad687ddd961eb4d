#pragma once
// The Pango layouts of labels. Labels are drawn again frame after frame (an animated title,
// the texts beside a count-down): their layouts are kept, so a frame shapes only text it has
// not shown before. Every layout comes from one context made without the canvas's transform.
#include <pango/pango.h>

#include <string>

#include "engine/render/TextStyle.h"

namespace glimbo {

class TextLayouts {
 public:
  // The layout of a text in a style, wrapped at wrapWidth when positive. It is the cache's:
  // it stays valid until the next call, and the caller does not release it.
  static PangoLayout* Get(const std::string& text, const TextStyle& style, float wrapWidth);
};

}  // namespace glimbo

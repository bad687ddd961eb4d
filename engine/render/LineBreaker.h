#pragma once
// Breaks a text into the lines it is drawn in, by the rules the desktop's text layout follows:
// a line ends at "\n"; a wrapped text breaks at spaces, and a word wider than the width alone
// is broken between letters (a letter keeps its accents). For a backend whose text drawing
// has no line breaking of its own (the browser's canvas), given only how wide a text is.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo {

class LineBreaker {
 public:
  using WidthOf = std::function<float(std::string_view)>;

  // The lines of the text, wrapped at wrapWidth when it is positive. The spaces a line was
  // broken at belong to neither line. There is always at least one line.
  static std::vector<std::string> Break(std::string_view text, float wrapWidth, const WidthOf& widthOf);
};

}  // namespace glimbo

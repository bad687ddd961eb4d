#pragma once
// A text label drawn with the game's typeface.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace glimbo {

enum class TextAlign { Start, Center, End };

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  bool monospace() const { return monospace_; }
  void SetMonospace(bool monospace);
  Color color() const { return color_; }
  void SetColor(Color color);
  TextAlign horizontalAlign() const { return horizontal_; }
  TextAlign verticalAlign() const { return vertical_; }
  void SetAlignment(TextAlign horizontal, TextAlign vertical);
  // Wrapped text breaks into lines at the rectangle's width; otherwise it stays on one line.
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  // When set, the drawing shrinks the font (down to this size) until the text fits.
  float minFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size);
  // When set, a one-line label that does not fit even at its smallest size is cut short and
  // ends in "…" (a long nickname beside a clock).
  bool ellipsize() const { return ellipsize_; }
  void SetEllipsize(bool ellipsize);

 private:
  std::string text_;
  float fontSize_ = 16;
  float minFontSize_ = 0;
  bool ellipsize_ = false;
  bool bold_ = false;
  bool monospace_ = false;
  bool wrap_ = true;
  Color color_ = Color::Black();
  TextAlign horizontal_ = TextAlign::Center;
  TextAlign vertical_ = TextAlign::Center;
};

}  // namespace glimbo

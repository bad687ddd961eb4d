#pragma once
// How a text is set: the game's typeface in one of its two families, a size in layout units,
// a weight, and how its lines align inside the width they wrap at.
#include "engine/ui/Text.h"

namespace glimbo {

struct TextStyle {
  // The typeface both drawing backends ask for: it has every letter of the four languages.
  static constexpr const char* kFamily = "DejaVu Sans";
  static constexpr const char* kMonospaceFamily = "DejaVu Sans Mono";

  float fontSize = 16;
  bool bold = false;
  bool monospace = false;
  TextAlign align = TextAlign::Start;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace glimbo

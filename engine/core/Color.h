#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace glimbo {

// An sRGB colour with opacity, each channel 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static Color White() { return {1, 1, 1, 1}; }
  static Color Black() { return {0, 0, 0, 1}; }
  static Color Clear() { return {0, 0, 0, 0}; }
  // "#RRGGBB" or "#RRGGBBAA"; anything else gives none.
  static std::optional<Color> FromHex(std::string_view hex);
  std::string ToHex() const;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace glimbo

#pragma once
// The default colour and picture of every theme key, used when the current theme has none.
// Loaded from the resource "themes/ThemeElements" (content/themes/ThemeElements.json), shaped
// as a theme.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace glimbo {

struct ThemeElements {
  struct ColorEntry {
    std::string name;
    glimbo::Color defaultColor;
  };
  struct SpriteEntry {
    std::string name;
    std::string defaultSprite;
  };

  std::vector<ColorEntry> colors;
  std::vector<SpriteEntry> sprites;

  // The default colour, or opaque white with the error "Cannot find color with name: ".
  glimbo::Color GetDefaultColor(const std::string& name);
  // Whether the defaults list the colour, without the error line of a missing one.
  bool HasColor(const std::string& name);
  // The default picture, or none with the error "Cannot find texture2D with name: ".
  std::optional<std::string> GetDefaultSprite(const std::string& name);

  static ThemeElements LoadThemeElements();

 private:
  std::map<std::string, size_t> colorsDict;
  std::map<std::string, size_t> spritesDict;
};

}  // namespace glimbo

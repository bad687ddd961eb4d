#pragma once
// One theme's colours and pictures by name. Loaded from content/themes/<Name>.json:
//   {"colors": {"letter_box_wrong_bg": "#7A7D84", ...}, "pictures": {"theme_icon": "pictures/icons/theme_night", ...}}
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace glimbo {

struct ThemeData {
  struct ColorEntry {
    std::string name;
    glimbo::Color color;
  };
  struct SpriteEntry {
    std::string name;
    std::string sprite;  // a picture's resource path; empty for no picture
  };

  std::vector<ColorEntry> colors;
  std::vector<SpriteEntry> sprites;

  const ColorEntry* GetColor(const std::string& name, bool invalidateCache);
  const SpriteEntry* GetSprite(const std::string& name, bool invalidateCache);
  void AddColor(const std::string& name, glimbo::Color color = {0, 0, 0, 0});
  void AddSprite(const std::string& name, const std::string& sprite = "");
  void RemoveAll();

  // Reads a theme asset by resource path ("Themes/Day"); logs and gives an empty theme when
  // it cannot be read.
  static ThemeData Load(const std::string& resourcePath);

 private:
  std::map<std::string, size_t> colorsDict;
  std::map<std::string, size_t> spritesDict;
};

}  // namespace glimbo

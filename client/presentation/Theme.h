#pragma once
// A theme's fixed colours for the letter boxes and keys; the result grid paints its cells with
// letterBoxEmptyColor before it binds the guesses.
#include <string>

#include "engine/core/Color.h"

namespace glimbo {

struct ThemeData;

struct Theme {
  std::string themeName;
  glimbo::Color backgroundColor;
  std::string letterBoxOutlineSprite;
  std::string letterBoxFilledSprite;
  glimbo::Color letterBoxEmptyColor;
  glimbo::Color letterBoxCorrectSpotColor;
  glimbo::Color letterBoxAnotherSpotColor;
  glimbo::Color letterBoxWrongColor;
  glimbo::Color textEmptyColor;
  glimbo::Color textCorrectSpotColor;
  glimbo::Color textAnotherSpotColor;
  glimbo::Color textWrongColor;
  glimbo::Color keyboardKeysButtonColor;
  glimbo::Color keyboardTextColor;

  // Takes the fixed colours from a theme's keyed colours.
  static Theme FromThemeData(const std::string& name, ThemeData& data);
};

}  // namespace glimbo

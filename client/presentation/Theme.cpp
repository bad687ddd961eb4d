/*
 * Copies the values of fixed keys out of a ThemeData into a plain struct, so later reads need no
 * lookup by name. The copy does not follow the data: a change to the ThemeData shows only in a
 * Theme built afterwards.
 */
#include "client/presentation/Theme.h"

#include "client/presentation/ThemeData.h"

namespace glimbo {

Theme Theme::FromThemeData(const std::string& name, ThemeData& data) {
  // A missing key gives white here, without a log line and without asking ThemeElements for a
  // default. Passing false keeps the index built by the first lookup for the ones that follow.
  const auto color = [&data](const char* key) {
    const auto* entry = data.GetColor(key, false);
    return entry ? entry->color : Color::White();
  };
  const auto sprite = [&data](const char* key) {
    const auto* entry = data.GetSprite(key, false);
    return entry ? entry->sprite : std::string();
  };
  Theme theme;
  theme.themeName = name;
  theme.backgroundColor = color("background");
  theme.letterBoxOutlineSprite = sprite("letter_box_outline");
  theme.letterBoxFilledSprite = sprite("letter_box_filled");
  theme.letterBoxEmptyColor = color("letter_box_empty_bg");
  theme.letterBoxCorrectSpotColor = color("letter_box_correct_spot_bg");
  theme.letterBoxAnotherSpotColor = color("letter_box_another_spot_bg");
  theme.letterBoxWrongColor = color("letter_box_wrong_bg");
  theme.textEmptyColor = color("letter_box_empty_text");
  theme.textCorrectSpotColor = color("letter_box_correct_spot_text");
  theme.textAnotherSpotColor = color("letter_box_another_spot_text");
  theme.textWrongColor = color("letter_box_wrong_text");
  theme.keyboardKeysButtonColor = color("keyboard_empty_bg");
  theme.keyboardTextColor = color("keyboard_empty_text");
  return theme;
}

}  // namespace glimbo

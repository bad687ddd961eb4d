#pragma once
// Which of a language's two count forms a number takes, after the CLDR cardinal rules: English,
// German and Spanish say "1 win" but "0 wins", "2 wins" and "1.5 wins"; Turkish keeps the noun
// after a number in the singular ("1 galibiyet", "5 galibiyet"), so it has the other form only.
#include <string_view>

namespace glimbo {

enum class PluralCategory { One, Other };

class PluralRules {
 public:
  // The form of `count`, a number written in decimal as the game shows it ("1", "12", "-3").
  // Text that is not a whole number takes the other form.
  static PluralCategory Category(std::string_view language, std::string_view count);
};

}  // namespace glimbo

#pragma once
// Casing with the rules of a game language, wherever typed letters meet stored words: guesses
// are lower-cased before the dictionary check, letters upper-cased to find their keys.
#include <optional>
#include <string>

namespace glimbo {

class StringExtensions {
 public:
  // Without a language: the selected language's rules (the platform's default rules when
  // none was ever chosen).
  static std::string ToLowerLocalized(const std::string& str, const std::optional<std::string>& lang = std::nullopt);
  // Without a language: the selected language's rules, Turkish when none was ever chosen.
  static std::string ToUpperLocalized(const std::string& str, const std::optional<std::string>& lang = std::nullopt);
};

}  // namespace glimbo

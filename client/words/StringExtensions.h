#pragma once
// Casing with the rules of a game language, wherever typed letters meet stored words: guesses
// are lower-cased before the dictionary check, letters upper-cased to find their keys. Also the
// room codes of online matches.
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
  // `length` characters drawn evenly, with the engine's random source, from the capitals and
  // digits that cannot be taken for one another (no I, L, 1, O or 0); a room code is six of
  // them. The service finds a room whatever case its code is typed in.
  static std::string GenerateRandomAsciText(int length);
};

}  // namespace glimbo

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
  // `length` characters drawn evenly from a-z, A-Z and 0-9 with the engine's random source;
  // a room code is six of them, so letter case tells codes apart.
  static std::string GenerateRandomAsciText(int length);
};

}  // namespace glimbo

#pragma once
// How an answer is shown to the player: as its language writes it, in capitals. Spanish answers
// are typed without accents (the keys fold Á to A) but written with them, so a lost game says
// CAMIÓN, not CAMION. The written forms come from the content's written/<Language>.txt; an
// answer it does not list is written as typed.
#include <optional>
#include <string>

namespace glimbo {

class WrittenAnswers {
 public:
  // The answer in lower case as written; without a language, in the selected language.
  static std::string Of(const std::string& answer, const std::optional<std::string>& lang = std::nullopt);
  // The answer as written, upper-cased with its language's rules: what the player reads.
  static std::string Shown(const std::string& answer, const std::optional<std::string>& lang = std::nullopt);
};

}  // namespace glimbo

#pragma once
// The rule of hard mode: every hint revealed so far is used in the next guess. A letter
// marked Correct stays in its place, and a letter marked AnotherSpot (or Correct) is in the
// word, as many times as one earlier guess showed it: a guess with two marked E's tells that
// the answer holds two. Places are checked first, from the left, then the letters, in the
// order the earlier guesses showed them. Letters compare exactly, as the marks do: callers
// pass lower-cased words.
#include <optional>
#include <string>
#include <vector>

#include "client/words/WordSubmitResult.h"

namespace glimbo {

struct HardModeBreach {
  enum class Kind {
    LetterOutOfPlace,  // the letter at `position` must be `letter`
    LetterMissing,     // the guess must hold `letter` (once more)
  };
  Kind kind = Kind::LetterOutOfPlace;
  int position = 0;    // from 0; only for LetterOutOfPlace
  std::string letter;  // one UTF-16 code unit, as the earlier guess had it
};

class HardModeRule {
 public:
  // The first hint of `earlier` (the evaluated guesses of this game) that `guess` leaves
  // unused; none when it uses them all.
  static std::optional<HardModeBreach> Check(const std::string& guess, const std::vector<WordSubmitResult>& earlier);
};

}  // namespace glimbo

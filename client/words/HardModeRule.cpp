/*
 * Tests a guess in two passes over the earlier marked guesses: the first looks for a Correct
 * letter that is not kept, and only when there is none does the second count letters.
 */
#include "client/words/HardModeRule.h"

#include <map>

#include "common/Utf16.h"

namespace glimbo {

std::optional<HardModeBreach> HardModeRule::Check(const std::string& guess,
                                                  const std::vector<WordSubmitResult>& earlier) {
  const std::vector<std::string> letters = Utf16Letters(guess);
  // Places first: a green letter is the strongest hint, and the one a player misses most.
  std::optional<HardModeBreach> outOfPlace;
  // All earlier guesses are gone through before answering, since a later one may hold a breach
  // further left; at equal positions the first found stays.
  for (const WordSubmitResult& result : earlier) {
    const std::vector<std::string> shown = Utf16Letters(result.submitted);
    for (size_t i = 0; i < result.results.size() && i < shown.size(); ++i) {
      if (result.results[i] != Mark::Correct || (i < letters.size() && letters[i] == shown[i])) continue;
      if (!outOfPlace || static_cast<int>(i) < outOfPlace->position) {
        outOfPlace = HardModeBreach{HardModeBreach::Kind::LetterOutOfPlace, static_cast<int>(i), shown[i]};
      }
    }
  }
  if (outOfPlace) return outOfPlace;

  std::map<std::string, int> held;
  for (const std::string& letter : letters) ++held[letter];
  for (const WordSubmitResult& result : earlier) {
    const std::vector<std::string> shown = Utf16Letters(result.submitted);
    // Counted afresh for each earlier guess, so hints do not add up: an E marked once in each of
    // two guesses asks for one E, not two.
    std::map<std::string, int> needed;
    for (size_t i = 0; i < result.results.size() && i < shown.size(); ++i) {
      if (result.results[i] == Mark::NoOccurance) continue;
      if (++needed[shown[i]] > held[shown[i]]) return HardModeBreach{HardModeBreach::Kind::LetterMissing, 0, shown[i]};
    }
  }
  return std::nullopt;
}

}  // namespace glimbo

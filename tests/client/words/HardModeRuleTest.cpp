#include "client/words/HardModeRule.h"

#include <gtest/gtest.h>

#include "common/GuessMarks.h"

namespace glimbo {
namespace {

// The guesses marked against the answer, as the board marked them.
std::vector<WordSubmitResult> Marked(const std::string& answer, const std::vector<std::string>& guesses) {
  std::vector<WordSubmitResult> results;
  for (const std::string& guess : guesses) results.emplace_back(*MarkGuess(guess, answer), guess, true, false);
  return results;
}

TEST(HardModeRuleTest, AGuessMustKeepEveryPlaceAndHoldEveryLetterRevealed) {
  using Kind = HardModeBreach::Kind;
  struct Case {
    const char* answer;
    std::vector<std::string> earlier;
    const char* guess;
    std::optional<HardModeBreach> breach;
  };
  const Case cases[] = {
      {"plant", {}, "house", std::nullopt},
      // plate: p, l, a right, t elsewhere, e out.
      {"plant", {"plate"}, "plant", std::nullopt},
      {"plant", {"plate"}, "plait", std::nullopt},
      {"plant", {"plate"}, "slant", HardModeBreach{Kind::LetterOutOfPlace, 0, "p"}},
      {"plant", {"plate"}, "plane", HardModeBreach{Kind::LetterMissing, 0, "t"}},
      // Places come before letters: this guess also leaves the t out.
      {"plant", {"plate"}, "clank", HardModeBreach{Kind::LetterOutOfPlace, 0, "p"}},
      // Of two places left, the first in the word is named, whichever guess showed it.
      {"plant", {"giant", "plush"}, "slang", HardModeBreach{Kind::LetterOutOfPlace, 0, "p"}},
      // tulip: t, l, p elsewhere. They may stand anywhere, even where they stood, and a letter
      // shown out may come back.
      {"plant", {"tulip"}, "split", std::nullopt},
      // eerie: an e elsewhere and an e in place: the answer holds two, and one is not enough.
      {"these", {"eerie"}, "table", HardModeBreach{Kind::LetterMissing, 0, "e"}},
      {"these", {"eerie"}, "elope", std::nullopt},
      {"geese", {"eerie"}, "eagle", HardModeBreach{Kind::LetterOutOfPlace, 1, "e"}},
      // Every earlier guess counts, not only the last.
      {"plant", {"stamp", "plaid"}, "plank", HardModeBreach{Kind::LetterMissing, 0, "t"}},
  };
  for (const Case& c : cases) {
    const auto breach = HardModeRule::Check(c.guess, Marked(c.answer, c.earlier));
    ASSERT_EQ(breach.has_value(), c.breach.has_value()) << c.answer << " " << c.guess;
    if (!breach) continue;
    EXPECT_EQ(breach->kind, c.breach->kind) << c.guess;
    EXPECT_EQ(breach->position, c.breach->position) << c.guess;
    EXPECT_EQ(breach->letter, c.breach->letter) << c.guess;
  }
}

}  // namespace
}  // namespace glimbo

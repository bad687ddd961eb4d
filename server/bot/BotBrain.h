#pragma once
// How a bot thinks of its next guess. It knows the language's accepted words, which of them
// are everyday words, and the marks its own guesses got; it never sees the answer.
//   - Every guess fits all marks seen: had it been the answer, each earlier guess would have
//     got exactly the marks it got (the game's one marking rule decides).
//   - Among the fitting words it takes the most telling one: the word whose letters, in
//     their places and anywhere, split the fitting words most evenly, weighing everyday
//     words above rare ones as far as its habits say.
//   - Its habits make it human: now and then it takes any fitting word that comes to mind,
//     or wastes a guess on the least telling one.
// The first guess is one of a few good openers, or now and then any everyday word.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "server/bot/BotStrength.h"
#include "server/rules/WordBank.h"

namespace glimbo::service {

struct SeenGuess {
  std::string word;
  std::string marks;  // "0", "1" or "2" per letter
};

class BotBrain {
 public:
  BotBrain(const std::vector<std::string>& accepted, const std::unordered_set<std::string>& familiar, BotHabits habits);

  // Nothing when no accepted word fits the marks (the answer is a word the bot does not know).
  std::optional<std::string> NextGuess(const std::vector<SeenGuess>& seen, std::mt19937_64& random) const;

 private:
  using Letters = std::array<std::uint8_t, kMatchWordLength>;

  // The accepted words that fit every mark seen, as positions in the vocabulary.
  std::vector<std::uint32_t> Fitting(const std::vector<SeenGuess>& seen) const;

  // How telling each of `candidates` is against the words in `among`.
  std::vector<double> Scores(const std::vector<std::uint32_t>& candidates,
                             const std::vector<std::uint32_t>& among) const;
  std::uint32_t AnyOf(const std::vector<std::uint32_t>& candidates, std::mt19937_64& random) const;

  std::vector<std::string> words_;
  std::vector<std::u16string> units_;
  std::vector<Letters> letters_;  // each letter as a small number, for counting
  std::vector<bool> familiar_;
  std::size_t alphabetSize_ = 0;
  std::vector<std::uint32_t> openers_;
  std::vector<std::uint32_t> everyday_;
  BotHabits habits_;
};

}  // namespace glimbo::service

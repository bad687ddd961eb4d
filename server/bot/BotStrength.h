#pragma once
// How well the bots of quick matches play. A bot always guesses words that fit every mark it
// has seen; a weaker bot more often settles for a word that tells it little, or plays the
// least helpful word it can think of.
#include <optional>
#include <string_view>

namespace glimbo::service {

enum class BotStrength { Easy, Normal, Hard };

struct BotHabits {
  double plainChoice = 0;  // chance of a turn taking any fitting word instead of the most telling one
  double wastedGuess = 0;  // chance of a turn taking the least telling fitting word
  // How much more it weighs an everyday word than a rare one it also knows; answers are
  // everyday words, so this makes the biggest difference.
  double familiarPull = 0;
};

BotHabits HabitsOf(BotStrength strength);

// "easy", "normal" or "hard"; nothing for anything else.
std::optional<BotStrength> ParseBotStrength(std::string_view text);

}  // namespace glimbo::service

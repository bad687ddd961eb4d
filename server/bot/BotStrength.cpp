/*
 * Maps a strength to the habits BotBrain plays by, and setting text, matched exactly and in lower
 * case, to a strength.
 */
#include "server/bot/BotStrength.h"

namespace glimbo::service {

BotHabits HabitsOf(BotStrength strength) {
  switch (strength) {
    case BotStrength::Easy:
      return {0.6, 0.15, 0.0};
    case BotStrength::Hard:
      return {0.05, 0.0, 0.5};
    case BotStrength::Normal:
      break;
  }
  // Normal's habits, in field order: plain choice, wasted guess, familiar pull.
  return {0.2, 0.05, 0.05};
}

std::optional<BotStrength> ParseBotStrength(std::string_view text) {
  if (text == "easy") return BotStrength::Easy;
  if (text == "normal") return BotStrength::Normal;
  if (text == "hard") return BotStrength::Hard;
  return std::nullopt;
}

}  // namespace glimbo::service

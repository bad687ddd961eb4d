#include "server/bot/BotPace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glimbo::service {
namespace {

// The usual pause before each next guess as a share of the match time: at 180 seconds
// about 23 s before the second guess, down to about 16 s before the sixth.
constexpr std::array<double, 6> kUsualShare = {0.13, 0.13, 0.12, 0.11, 0.10, 0.09};
constexpr double kLongThinkChance = 0.08;
constexpr double kLongThinkFactor = 3.0;

}  // namespace

std::int64_t BotPace::Share(double fraction) const {
  return std::max<std::int64_t>(1, std::llround(static_cast<double>(matchMs_) * fraction));
}

std::int64_t BotPace::FirstGuessDelayMs(std::mt19937_64& random) const {
  return Share(std::uniform_real_distribution<double>(0.035, 0.08)(random));
}

std::int64_t BotPace::NextGuessDelayMs(int guessesMade, std::mt19937_64& random) const {
  const std::size_t turn =
      static_cast<std::size_t>(std::clamp(guessesMade, 0, static_cast<int>(kUsualShare.size()) - 1));
  double share = kUsualShare[turn] * std::lognormal_distribution<double>(0.0, 0.5)(random);
  if (std::uniform_real_distribution<double>(0.0, 1.0)(random) < kLongThinkChance) share *= kLongThinkFactor;
  return Share(std::clamp(share, 0.02, 0.45));
}

}  // namespace glimbo::service

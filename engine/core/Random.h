#pragma once
// The engine's random numbers for game decisions (which sound of a group, where confetti
// goes). Seedable so tests are repeatable; not for anything that must be unguessable.
#include <cstdint>

namespace glimbo {

class Random {
 public:
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static void Seed(std::uint64_t seed);
};

}  // namespace glimbo

/*
 * Draws uniform numbers from one generator shared by the whole process, so a seed fixes the later
 * draws of both kinds.
 */
#include "engine/core/Random.h"

#include <random>

namespace glimbo {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace glimbo

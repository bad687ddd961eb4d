/*
 * Checks the random source by its ranges and spread, as its values cannot be foretold. Where
 * chance could fail a test, there are enough draws to make that negligible.
 */
#include "common/SecureRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

namespace glimbo {
namespace {

TEST(SecureRandom, UniformIntCoversItsRangeEvenly) {
  std::map<std::int64_t, int> counts;
  constexpr int kDraws = 36000;
  // The upper bound is exclusive, so the values are 0 to 35.
  for (int i = 0; i < kDraws; ++i) ++counts[SecureRandom::UniformInt(0, 36)];
  ASSERT_EQ(counts.size(), 36u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 35);
  // About 1000 each; the bounds lie more than six standard deviations out.
  for (const auto& [value, count] : counts) {
    EXPECT_GT(count, 800) << value;
    EXPECT_LT(count, 1200) << value;
  }
}

TEST(SecureRandom, UniformIntHandlesEdgeRanges) {
  // A range of one value leaves no choice; an empty one, as 3 to 3 below, throws.
  EXPECT_EQ(SecureRandom::UniformInt(-5, -4), -5);
  const auto min = std::numeric_limits<std::int64_t>::min();
  const auto max = std::numeric_limits<std::int64_t>::max();
  std::set<bool> signs;
  // The width of this range does not fit a signed 64-bit integer. Missing one sign in 64 even
  // draws has a chance of 2 to the power -63.
  for (int i = 0; i < 64; ++i) signs.insert(SecureRandom::UniformInt(min, max) < 0);
  EXPECT_EQ(signs.size(), 2u);
  EXPECT_THROW(SecureRandom::UniformInt(3, 3), std::invalid_argument);

  EXPECT_EQ(SecureRandom::Index(1), 0u);
  std::set<std::size_t> picked;
  for (int i = 0; i < 64; ++i) picked.insert(SecureRandom::Index(3));
  EXPECT_EQ(picked, (std::set<std::size_t>{0, 1, 2}));
  EXPECT_THROW(SecureRandom::Index(0), std::invalid_argument);
}

TEST(SecureRandom, TextAndTokensUseTheirAlphabet) {
  const std::string alphabet = "abcdefghijklmnopqrstuwxvyz0123456789";
  const std::string id = SecureRandom::Text(alphabet, 30);
  EXPECT_EQ(id.size(), 30u);
  EXPECT_EQ(id.find_first_not_of(alphabet), std::string::npos);
  // With 36 to the power 30 possible texts, a repeat means the source is stuck.
  EXPECT_NE(id, SecureRandom::Text(alphabet, 30));

  const std::string token = SecureRandom::HexToken(16);
  // Each of the 16 bytes is written as two hex digits.
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(token, SecureRandom::HexToken(16));
}

}  // namespace
}  // namespace glimbo

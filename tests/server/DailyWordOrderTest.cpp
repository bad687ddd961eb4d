// The keyed order of the daily words: every word once per pass through the list, and an
// order that depends on the key.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "server/game/DailyWordOrder.h"

namespace glimbo::service {
namespace {

// Collects the list indices for days 1 to size, one full pass. Days count from 1, so day 0 is not
// part of the first pass.
std::vector<std::size_t> FirstCycle(const DailyWordOrder& order, std::size_t size) {
  std::vector<std::size_t> indices;
  for (std::size_t day = 1; day <= size; ++day) indices.push_back(order.IndexForDay("English", static_cast<std::int64_t>(day), size));
  return indices;
}

TEST(DailyWordOrderTest, EachPassThroughTheListUsesEveryWordOnce) {
  const DailyWordOrder order("secret");
  constexpr std::size_t kSize = 37;
  for (std::int64_t cycle = 0; cycle < 3; ++cycle) {
    std::set<std::size_t> seen;
    for (std::int64_t day = 1; day <= static_cast<std::int64_t>(kSize); ++day) {
      // With 37 words, cycle 1 covers days 38 to 74. The set drops repeats, so it reaches 37
      // entries only if no index came twice within the pass.
      seen.insert(order.IndexForDay("English", cycle * static_cast<std::int64_t>(kSize) + day, kSize));
    }
    EXPECT_EQ(seen.size(), kSize) << "cycle " << cycle;
  }
}

TEST(DailyWordOrderTest, TheOrderDependsOnTheKeyAndTheLanguage) {
  const DailyWordOrder one("secret"), other("another secret");
  // A separately built object must agree, so the order comes from the key and not from state kept
  // in one instance.
  EXPECT_EQ(FirstCycle(one, 50), FirstCycle(DailyWordOrder("secret"), 50)) << "the same key gives the same order";
  EXPECT_NE(FirstCycle(one, 50), FirstCycle(other, 50));
  std::vector<std::size_t> inOrder(50);
  for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = i;
  EXPECT_NE(FirstCycle(one, 50), inOrder) << "the list's own order is not the daily order";
  // Only day 1 is compared, over a list of 1000, where two languages are unlikely to meet on one
  // index.
  EXPECT_NE(one.IndexForDay("English", 1, 1000), one.IndexForDay("Turkish", 1, 1000));
}

}  // namespace
}  // namespace glimbo::service

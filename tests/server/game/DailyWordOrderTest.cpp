// The keyed order of the daily words: every word once per pass through the list, no word
// again within 60 days where one pass ends and the next begins, and an order that depends on
// the key.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "common/ContentFiles.h"
#include "server/game/DailyWordOrder.h"

namespace glimbo::service {
namespace {

std::vector<std::size_t> FirstCycle(const DailyWordOrder& order, std::size_t size) {
  std::vector<std::size_t> indices;
  for (std::size_t day = 1; day <= size; ++day)
    indices.push_back(order.IndexForDay("English", static_cast<std::int64_t>(day), size));
  return indices;
}

TEST(DailyWordOrderTest, EachPassThroughTheListUsesEveryWordOnce) {
  const DailyWordOrder order("secret");
  constexpr std::size_t kSize = 37;
  for (std::int64_t cycle = 0; cycle < 3; ++cycle) {
    std::set<std::size_t> seen;
    for (std::int64_t day = 1; day <= static_cast<std::int64_t>(kSize); ++day) {
      seen.insert(order.IndexForDay("English", cycle * static_cast<std::int64_t>(kSize) + day, kSize));
    }
    EXPECT_EQ(seen.size(), kSize) << "cycle " << cycle;
  }
}

// Three cycles of every shipped daily list, under several keys, and lists barely long enough
// for the gap: a word seen on day d is not seen again before day d + 61.
TEST(DailyWordOrderTest, NoWordComesBackWithinSixtyDaysAcrossTheTurnOfACycle) {
  std::vector<std::pair<std::string, std::size_t>> lists = {{"English", 180}, {"English", 181}, {"Turkish", 200}};
  for (auto language : kLanguageNames) {
    lists.emplace_back(language, ReadLines(content::DailyFile(GLIMBO_CONTENT_DIR, language)).size());
  }
  for (const char* key : {"secret", "another secret", "k"}) {
    const DailyWordOrder order(key);
    for (const auto& [language, size] : lists) {
      ASSERT_GE(size, 3 * DailyWordOrder::kRepeatGapDays) << language;
      std::map<std::size_t, std::size_t> lastDay;
      std::size_t day = 0;
      for (std::int64_t cycle = 0; cycle < 3; ++cycle) {
        const auto indices = order.CycleOrder(language, cycle, size);
        ASSERT_EQ(std::set<std::size_t>(indices.begin(), indices.end()).size(), size) << language << " cycle " << cycle;
        for (const std::size_t index : indices) {
          if (lastDay.contains(index)) {
            ASSERT_GT(day - lastDay[index], DailyWordOrder::kRepeatGapDays) << key << " " << language << " day " << day;
          }
          lastDay[index] = day++;
        }
      }
      EXPECT_EQ(order.IndexForDay(language, static_cast<std::int64_t>(size) + 5, size),
                order.CycleOrder(language, 1, size)[4]);
    }
  }
}

TEST(DailyWordOrderTest, TheOrderDependsOnTheKeyAndTheLanguage) {
  const DailyWordOrder one("secret"), other("another secret");
  EXPECT_EQ(FirstCycle(one, 50), FirstCycle(DailyWordOrder("secret"), 50)) << "the same key gives the same order";
  EXPECT_NE(FirstCycle(one, 50), FirstCycle(other, 50));
  std::vector<std::size_t> inOrder(50);
  for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = i;
  EXPECT_NE(FirstCycle(one, 50), inOrder) << "the list's own order is not the daily order";
  EXPECT_NE(one.IndexForDay("English", 1, 1000), one.IndexForDay("Turkish", 1, 1000));
}

}  // namespace
}  // namespace glimbo::service

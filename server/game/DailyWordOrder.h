#pragma once
// The order of the daily words: a permutation of the language's daily list drawn from a
// secret key, so the list in the repository does not tell tomorrow's word. Each pass through
// the list (one "cycle" of as many days as it has words) has its own permutation, so every
// word comes once per cycle. Where one cycle ends and the next begins, a word is never
// shown again within kRepeatGapDays days: the words of a cycle's last kRepeatGapDays days are
// kept out of the next cycle's first kRepeatGapDays days.
#include <cstdint>
#include <string>
#include <vector>

namespace glimbo::service {

class DailyWordOrder {
 public:
  explicit DailyWordOrder(std::string key) : key_(std::move(key)) {}

  static constexpr std::size_t kRepeatGapDays = 60;

  // The index into a list of `listSize` words for day `dayNo` (1-based) of a language.
  std::size_t IndexForDay(const std::string& language, std::int64_t dayNo, std::size_t listSize) const;
  // The indices of one whole cycle (0-based) in day order.
  std::vector<std::size_t> CycleOrder(const std::string& language, std::int64_t cycle, std::size_t listSize) const;

 private:
  std::vector<std::size_t> Shuffled(const std::string& language, std::int64_t cycle, std::size_t listSize) const;

  std::string key_;
};

}  // namespace glimbo::service

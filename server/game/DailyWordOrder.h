#pragma once
// The order of the daily words: a permutation of the language's daily list drawn from a
// secret key, so the list in the repository does not tell tomorrow's word. Each pass through
// the list (one "cycle" of as many days as it has words) has its own permutation, so every
// word comes once per cycle.
#include <cstdint>
#include <string>

namespace glimbo::service {

class DailyWordOrder {
 public:
  explicit DailyWordOrder(std::string key) : key_(std::move(key)) {}

  // The index into a list of `listSize` words for day `dayNo` (1-based) of a language.
  std::size_t IndexForDay(const std::string& language, std::int64_t dayNo, std::size_t listSize) const;

 private:
  std::string key_;
};

}  // namespace glimbo::service

/*
 * Collects the rows' evaluations for others to read and tests such a list for a win.
 */
#include "client/play/WordManagerRefs.h"

#include <algorithm>

#include "client/play/WordManager.h"

namespace glimbo {

std::vector<std::optional<WordSubmitResult>> WordManagerRefs::GetResults() const {
  std::vector<std::optional<WordSubmitResult>> results;
  for (const WordManager* row : wordManagers) results.push_back(row->result);
  return results;
}

bool WordManagerRefs::IsWon(const std::vector<std::optional<WordSubmitResult>>& results) {
  for (const auto& result : results) {
    if (!result) return true;
    // all_of holds for an empty range, so an evaluation without marks counts as all correct.
    if (std::all_of(result->results.begin(), result->results.end(), [](Mark m) { return m == Mark::Correct; })) {
      return true;
    }
  }
  return false;
}

}  // namespace glimbo

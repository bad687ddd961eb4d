/*
 * Picks words from the ladders that LevelsManager holds, so that manager must exist before either
 * function is called.
 */
#include "tests/client/support/LadderWords.h"

#include <algorithm>

#include "client/words/LevelsManager.h"
#include "client/words/StringExtensions.h"

namespace glimbo::testing {

// Levels count from 0, and at() throws for a level beyond the ladder.
std::string AnswerOfLevel(int level, int length, const std::string& language) {
  return StringExtensions::ToUpperLocalized(LevelsManager::Instance->GetLevelsOfLanguage(language, length).at(level),
                                            language);
}

std::vector<std::string> WrongGuesses(int level, int count, int length, const std::string& language) {
  const auto ladder = LevelsManager::Instance->GetLevelsOfLanguage(language, length);
  const std::string answer = ladder.at(level);
  std::vector<std::string> words;
  // The search skips index 0 and may return fewer than count words when the ladder runs out.
  for (size_t i = 1; i < ladder.size() && static_cast<int>(words.size()) < count; ++i) {
    const std::string& word = ladder[i];
    if (word == answer) continue;
    // Letters are compared as the ladder stores them; upper-casing comes afterwards.
    const bool sharesLetter =
        std::any_of(word.begin(), word.end(), [&](char c) { return answer.find(c) != std::string::npos; });
    if (!sharesLetter) words.push_back(StringExtensions::ToUpperLocalized(word, language));
  }
  return words;
}

}  // namespace glimbo::testing

#include "client/words/LetterWordsList.h"

namespace glimbo {

bool LetterWordsList::DoesWordExist(const std::string& word) {
  if (wordSet.empty()) {
    wordSet.reserve(words.size());  // one allocation of buckets instead of a rehash per doubling
    wordSet.insert(words.begin(), words.end());
  }
  return wordSet.contains(word);
}

std::string LetterWordsList::ToString() const {
  return "Lang: " + lang + " " + letter + "[" + std::to_string(wordsLength) + "] -> " + std::to_string(words.size()) +
         " words";
}

}  // namespace glimbo

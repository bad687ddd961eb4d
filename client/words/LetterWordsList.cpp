#include "client/words/LetterWordsList.h"

namespace glimbo {

bool LetterWordsList::DoesWordExist(std::string_view word) {
  if (wordSet.empty()) {
    wordSet.reserve(words.size());  // one allocation of buckets instead of a rehash per doubling
    words.ForEach([this](std::string_view stored) { wordSet.insert(stored); });
    wordSetText_ = words.Text();
  }
  return wordSet.contains(word);
}

std::string LetterWordsList::ToString() const {
  return "Lang: " + lang + " " + letter + "[" + std::to_string(wordsLength) + "] -> " + std::to_string(words.size()) +
         " words";
}

}  // namespace glimbo

#pragma once
// The words of one language and length that share a first letter, kept as their word file
// stores them. Lookups build a set of the words once and answer in constant time after that.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "client/words/StoredWords.h"

namespace glimbo {

class LetterWordsList {
 public:
  std::string lang;
  std::string letter;  // one character, lower case
  int wordsLength = 0;
  StoredWords words;

  bool DoesWordExist(std::string_view word);
  // "Lang: English a[5] -> 812 words"
  std::string ToString() const;

 private:
  // Views into the text of the words the set was built from, which it keeps alive.
  std::unordered_set<std::string_view> wordSet;
  std::shared_ptr<const std::string> wordSetText_;
};

}  // namespace glimbo

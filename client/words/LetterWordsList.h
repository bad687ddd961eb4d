#pragma once
// The words of one language and length that share a first letter. Lookups build a set of the
// words once and answer in constant time after that.
#include <string>
#include <unordered_set>
#include <vector>

namespace glimbo {

class LetterWordsList {
 public:
  std::string lang;
  std::string letter;  // one character, lower case
  int wordsLength = 0;
  std::vector<std::string> words;

  bool DoesWordExist(const std::string& word);
  // "Lang: English a[5] -> 812 words"
  std::string ToString() const;

 private:
  std::unordered_set<std::string> wordSet;
};

}  // namespace glimbo

#include "client/words/WordList.h"

#include <map>

#include "common/ContentFiles.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

// Splits a length's words into lists by first letter, in the order the letters first appear.
WordList::WordsWithLength GroupByFirstLetter(const std::string& language, int length, std::vector<std::string> words) {
  WordList::WordsWithLength group;
  group.length = length;
  std::map<std::string, size_t> listOfLetter;
  for (std::string& word : words) {
    const std::string first = Utf16LetterAt(word, 0);
    auto [at, isNew] = listOfLetter.emplace(first, group.words.size());
    if (isNew) {
      LetterWordsList list;
      list.lang = language;
      list.letter = first;
      list.wordsLength = length;
      group.words.push_back(std::move(list));
    }
    group.words[at->second].words.push_back(std::move(word));
  }
  return group;
}

}  // namespace

WordList::Language WordList::BuildLanguage(const std::string& name, const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> byLength(kLongestWordLength + 1);
  for (const std::string& word : words) {
    const int length = Utf16Length(word);
    if (length >= kShortestWordLength && length <= kLongestWordLength) byLength[length].push_back(word);
  }
  Language language;
  language.lang = name;
  for (int length = 0; length <= kLongestWordLength; ++length) {
    language.wordLengths.push_back(GroupByFirstLetter(name, length, std::move(byLength[length])));
  }
  return language;
}

WordList WordList::Load(const std::filesystem::path& contentRoot, const std::vector<std::string>& languageNames) {
  WordList list;
  for (const std::string& name : languageNames) {
    std::vector<std::string> words;
    for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
      auto lines = ReadLines(content::WordsFile(contentRoot, name, length));
      words.insert(words.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    }
    list.languages.push_back(BuildLanguage(name, words));
  }
  return list;
}

}  // namespace glimbo

/*
 * Builds the dictionary in two stages of grouping. Load joins a language's word files into one
 * list, BuildLanguage sorts the words into buckets by their measured length, and
 * GroupByFirstLetter splits a bucket by first letter. Words are moved from stage to stage, not
 * copied. A word's length comes from its own UTF-16 units, so the file it was read from does not
 * decide where it lands.
 */
#include "client/words/WordList.h"

#include <map>

#include "common/ContentFiles.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

// Splits a length's words into lists by first letter, in the order the letters first appear.
// Each list is counted before it is filled, so a list never moves its words to grow.
WordList::WordsWithLength GroupByFirstLetter(const std::string& language, int length, std::vector<std::string> words) {
  WordList::WordsWithLength group;
  group.length = length;
  std::map<std::string, size_t> listOfLetter;
  // Holds a list index for each word, so the second pass need not work out letters again. For
  // "about", "apple", "baker" it becomes 0, 0, 1 and counts becomes 2, 1.
  std::vector<size_t> listOfWord;
  listOfWord.reserve(words.size());
  std::vector<size_t> counts;
  size_t current = 0;  // the previous word's list: sorted words share it in runs
  for (const std::string& word : words) {
    std::string first = Utf16LetterAt(word, 0);
    // The empty test covers the first word, when current does not name a list yet. A word with the
    // same letter as the one before skips the map lookup.
    if (group.words.empty() || group.words[current].letter != first) {
      // A letter seen before keeps its old index, so unsorted words still end up in one list per
      // letter. The map copies the letter, which leaves it free to be moved into the list below.
      auto [at, isNew] = listOfLetter.emplace(first, group.words.size());
      if (isNew) {
        LetterWordsList list;
        list.lang = language;
        list.letter = std::move(first);
        list.wordsLength = length;
        group.words.push_back(std::move(list));
        counts.push_back(0);
      }
      current = at->second;
    }
    listOfWord.push_back(current);
    ++counts[current];
  }
  for (size_t list = 0; list < group.words.size(); ++list) group.words[list].words.reserve(counts[list]);
  for (size_t i = 0; i < words.size(); ++i) group.words[listOfWord[i]].words.push_back(std::move(words[i]));
  return group;
}

}  // namespace

WordList::Language WordList::BuildLanguage(const std::string& name, std::vector<std::string> words) {
  // Counted first, then filled, like the lists of a length.
  std::vector<int> lengthOfWord;
  lengthOfWord.reserve(words.size());
  std::vector<size_t> counts(kLongestWordLength + 1);
  for (const std::string& word : words) {
    const int length = Utf16Length(word);
    const bool kept = length >= kShortestWordLength && length <= kLongestWordLength;
    // Zero marks a word outside 4 to 7 letters; the filling loop skips it.
    lengthOfWord.push_back(kept ? length : 0);
    if (kept) ++counts[length];
  }
  std::vector<std::vector<std::string>> byLength(kLongestWordLength + 1);
  for (int length = kShortestWordLength; length <= kLongestWordLength; ++length)
    byLength[length].reserve(counts[length]);
  for (size_t i = 0; i < words.size(); ++i) {
    if (lengthOfWord[i] != 0) byLength[lengthOfWord[i]].push_back(std::move(words[i]));
  }
  Language language;
  language.lang = name;
  // Starts at 0 so that an entry's index equals its word length. Entries 0 to 3 are empty groups,
  // and the dictionary lookup relies on this indexing.
  for (int length = 0; length <= kLongestWordLength; ++length) {
    language.wordLengths.push_back(GroupByFirstLetter(name, length, std::move(byLength[length])));
  }
  return language;
}

WordList WordList::Load(const std::filesystem::path& contentRoot, const std::vector<std::string>& languageNames) {
  WordList list;
  for (const std::string& name : languageNames) {
    std::vector<std::vector<std::string>> files;
    size_t total = 0;
    for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
      files.push_back(ReadLines(content::WordsFile(contentRoot, name, length)));
      total += files.back().size();
    }
    std::vector<std::string> words;
    words.reserve(total);
    for (auto& lines : files) {
      words.insert(words.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    }
    list.languages.push_back(BuildLanguage(name, std::move(words)));
  }
  return list;
}

}  // namespace glimbo

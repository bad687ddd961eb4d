#include "client/words/WordList.h"

#include <memory>
#include <string_view>

#include "common/ContentFiles.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

// Splits the lines of a word text into lists by first letter, in the order the letters first
// appear. The lines are not copied: each list holds runs of them. A word file keeps the
// words of one letter together, so a letter is looked at only where a run may end.
WordList::WordsWithLength GroupByFirstLetter(const std::string& language, int length,
                                             const std::shared_ptr<const std::string>& text) {
  WordList::WordsWithLength group;
  group.length = length;
  LetterWordsList* current = nullptr;
  size_t runFrom = 0, runWords = 0;
  const auto closeRun = [&](size_t end) {
    if (current != nullptr && runWords > 0) {
      current->words.AddRun(text, std::string_view(*text).substr(runFrom, end - runFrom), runWords);
    }
    runWords = 0;
  };
  const std::string_view all = *text;
  for (size_t from = 0; from < all.size();) {
    const size_t end = std::min(all.find('\n', from), all.size());
    std::string_view word = all.substr(from, end - from);
    if (!word.empty() && word.back() == '\r') word.remove_suffix(1);
    if (!word.empty() && (current == nullptr || !word.starts_with(current->letter))) {
      std::string first = Utf16LetterAt(word, 0);
      if (current == nullptr || current->letter != first) {
        closeRun(from);
        current = nullptr;
        for (LetterWordsList& list : group.words) {
          if (list.letter == first) current = &list;
        }
        if (current == nullptr) {
          LetterWordsList& list = group.words.emplace_back();
          list.lang = language;
          list.letter = std::move(first);
          list.wordsLength = length;
          current = &list;
        }
        runFrom = from;
      }
    }
    if (!word.empty()) ++runWords;
    from = end + 1;
  }
  closeRun(all.size());
  return group;
}

}  // namespace

WordList::Language WordList::BuildLanguage(const std::string& name, const std::vector<std::string>& words) {
  std::vector<std::string> textOfLength(kLongestWordLength + 1);
  for (const std::string& word : words) {
    const int length = Utf16Length(word);
    if (length >= kShortestWordLength && length <= kLongestWordLength)
      textOfLength[length].append(word).push_back('\n');
  }
  Language language;
  language.lang = name;
  for (int length = 0; length <= kLongestWordLength; ++length) {
    language.wordLengths.push_back(
        GroupByFirstLetter(name, length, std::make_shared<const std::string>(std::move(textOfLength[length]))));
  }
  return language;
}

WordList WordList::Load(const std::filesystem::path& contentRoot, const std::vector<std::string>& languageNames) {
  WordList list;
  for (const std::string& name : languageNames) {
    Language& language = list.languages.emplace_back();
    language.lang = name;
    language.wordLengths.resize(kShortestWordLength);  // lengths below the shortest hold no words
    for (int length = 0; length < kShortestWordLength; ++length) language.wordLengths[length].length = length;
    for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
      const auto text = std::make_shared<const std::string>(ReadText(content::WordsFile(contentRoot, name, length)));
      language.wordLengths.push_back(GroupByFirstLetter(name, length, text));
    }
  }
  return list;
}

}  // namespace glimbo

/*
 * Answers the dictionary check by narrowing from language to word length to first letter, then
 * asking that single list.
 */
#include "client/words/WordReferences.h"

#include <algorithm>

#include "client/words/SelectedLanguage.h"
#include "common/Utf16.h"
#include "engine/core/Log.h"

namespace glimbo {

bool WordReferences::IsWordInSelectedLanguage(const std::string& guess) {
  const std::string language = SelectedLanguage::Get();
  const auto fail = [&](const std::string& what) {
    Log::Error("Dictionary lookup failed for \"" + guess + "\" in " + language + ": " + what +
               " (WordReferences::IsWordInSelectedLanguage)");
    return false;
  };
  if (Instance == nullptr) return fail("no word references in the scene");
  const auto& names = Instance->oldLanguageNames;
  const auto position = std::find(names.begin(), names.end(), language);
  const size_t index = static_cast<size_t>(position - names.begin());
  // The two lists are matched by index only, so a name without a dictionary at its index counts as
  // unknown too.
  if (position == names.end() || index >= Instance->wordList.languages.size()) return fail("unknown language");
  WordList::Language& words = Instance->wordList.languages[index];
  const int length = Utf16Length(guess);
  // With entries for lengths 0 to 7, a guess of 8 letters fails here, while one of 3 passes and
  // fails below, where its group has no lists.
  if (length >= static_cast<int>(words.wordLengths.size())) {
    return fail("no words of length " + std::to_string(length));
  }
  WordList::WordsWithLength& group = words.wordLengths[length];
  const std::string first = Utf16LetterAt(guess, 0);
  // Taken by reference because the first lookup builds the list's set; a copy would build it again
  // for every guess.
  for (LetterWordsList& list : group.words) {
    if (list.letter == first) return list.DoesWordExist(guess);
  }
  return fail("no words of length " + std::to_string(length) + " starting with \"" + first + "\"");
}

}  // namespace glimbo

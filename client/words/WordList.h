#pragma once
// The dictionary: per language, per word length (the entry at index n holds the words of n
// letters), the accepted words grouped by their first letter.
#include <filesystem>
#include <string>
#include <vector>

#include "client/words/LetterWordsList.h"

namespace glimbo {

struct WordList {
  struct WordsWithLength {
    int length = 0;
    std::vector<LetterWordsList> words;
  };
  struct Language {
    std::string lang;
    std::vector<WordsWithLength> wordLengths;
  };

  std::vector<Language> languages;

  // One language's dictionary from its words, grouped by length (4 to 7) and first letter.
  static Language BuildLanguage(const std::string& name, const std::vector<std::string>& words);
  // Reads the word files of these languages from the content folder (see common/ContentFiles.h)
  // and keeps them as they are stored: every line of a length's file is a word of that length
  // (the content's own tests hold the files to it), and no word is copied or converted.
  static WordList Load(const std::filesystem::path& contentRoot, const std::vector<std::string>& languageNames);
};

}  // namespace glimbo

#pragma once
// Holds the dictionary of the scene and answers the game's dictionary check.
#include <string>
#include <vector>

#include "client/words/WordList.h"
#include "engine/core/Component.h"

namespace glimbo {

class WordReferences : public Component {
 public:
  static inline WordReferences* Instance = nullptr;

  WordList wordList;
  // Entry i is the name under which wordList.languages[i] is selected.
  std::vector<std::string> oldLanguageNames;

  // Whether the guess is a word of the selected language. When the word data has no entry for
  // the language, the length or the first letter, the failure is logged and it is not a word.
  static bool IsWordInSelectedLanguage(const std::string& guess);
};

}  // namespace glimbo

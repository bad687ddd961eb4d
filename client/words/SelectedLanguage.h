#pragma once
// The language the player plays in, as the word rules read it: the dictionary check, and
// casing when no language is given. It is the preference "selectedLanguage"; the word rules
// sit below the preferences store, so this one key is kept here and PrefsManager's
// GetSelectedLanguage and SetSelectedLanguage hand on to it.
#include <string>

namespace glimbo {

class SelectedLanguage {
 public:
  // The selected language, or `defaultValue` when none was ever chosen.
  static std::string Get(const std::string& defaultValue = "");
  static void Set(const std::string& language);
};

}  // namespace glimbo

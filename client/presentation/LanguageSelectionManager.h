#pragma once
// The language choice: a panel with one button per language. Choosing sets both the game's
// language (word lists, levels, the daily word) and the interface's, then returns to the menu.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class SceneObject;

class LanguageSelectionManager : public Component {
 public:
  static inline LanguageSelectionManager* Instance = nullptr;

  SceneObject* languageSelectionContainer = nullptr;

  ~LanguageSelectionManager() override;

  // Opens the choice when no language has been chosen yet (the first start).
  void CheckLanguage();
  void OpenLanguageSelectionPanel();
  // Bound to the panel's buttons, each passing its language name.
  void LanguageSelected(const std::string& lang);
  // The back key: back to the menu with the language unchanged; on the first start, when
  // there is no menu yet, it leaves the game as the back key does on the menu.
  void BackPressed();
};

}  // namespace glimbo

#pragma once
// The on-screen keyboard: one key layout per language, of which the game's language shows.
// It is the only way to type a guess. After each evaluated guess the keys of its letters take
// the colour of the best mark seen for them in this game.
#include <map>
#include <string>
#include <vector>

#include "client/play/KeyType.h"
#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class KeyBox;
class SceneObject;

class KeyboardManager : public Component {
 public:
  static inline KeyboardManager* Instance = nullptr;

  // While false, key presses are ignored (a guess is being evaluated).
  bool inputEnabled = true;
  // One layout per language, named after it; each direct child of a layout is a key row.
  std::vector<SceneObject*> keyboardContainers;
  // The captioned keys of the layout shown now, by caption.
  std::map<std::string, KeyBox*> letterKeyPairs;

  ~KeyboardManager() override;

  // Shows the layout of `lang`, hides the others and collects the shown layout's keys; with
  // clearResults every key goes back to neutral.
  void ActivateKeyboard(const std::string& lang, bool clearResults);
  // Colours the keys of an evaluated guess, left to right; a guess that is no word changes none.
  void AddResult(const WordSubmitResult& result);
  void ClearResults();

  // The key of a kind in the shown layout (Enter, Backspace), or none.
  KeyBox* FindShownKey(KeyType keyType) const;
  // The language of the shown layout (a match's may not be the selected one), or "".
  std::string ShownLanguage() const;

 private:
  SceneObject* shownLayout = nullptr;
};

}  // namespace glimbo

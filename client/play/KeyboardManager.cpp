/*
 * Shows one language's key layout and colours its keys from evaluated guesses. ActivateKeyboard
 * has to run first: it fills letterKeyPairs and shownLayout, from which the other methods find
 * their keys. Keys of hidden layouts are not in the map, so neither AddResult nor ClearResults
 * touches their colours.
 */
#include "client/play/KeyboardManager.h"

#include "client/play/KeyBox.h"
#include "client/words/StringExtensions.h"
#include "common/Utf16.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {

KeyboardManager::~KeyboardManager() {
  if (Instance == this) Instance = nullptr;
}

std::string KeyboardManager::ShownLanguage() const { return shownLayout != nullptr ? shownLayout->Name() : ""; }

void KeyboardManager::ActivateKeyboard(const std::string& lang, bool clearResults) {
  letterKeyPairs.clear();
  shownLayout = nullptr;
  for (SceneObject* layout : keyboardContainers) {
    if (layout->Name() != lang) {
      layout->Hide();
      continue;
    }
    layout->Show();
    shownLayout = layout;
    for (const auto& row : layout->Children()) {
      for (KeyBox* key : row->GetComponentsInChildren<KeyBox>(true)) {
        const std::string caption = key->letterText != nullptr ? key->letterText->text() : "";
        if (caption.empty()) continue;
        // emplace keeps the first key of a repeated caption; the later one is only logged, and
        // results will not colour it.
        if (!letterKeyPairs.emplace(caption, key).second) {
          Log::Error("The keyboard of " + lang + " has two keys captioned " + caption);
        }
      }
    }
  }
  // By now every layout is hidden and the map is empty, so results colour nothing until a known
  // language is activated.
  if (shownLayout == nullptr) Log::Error("There is no keyboard for the language: " + lang);
  if (clearResults) ClearResults();
}

void KeyboardManager::AddResult(const WordSubmitResult& result) {
  if (!result.wordExists) return;
  const auto letters = Utf16Letters(result.submitted);
  for (size_t i = 0; i < letters.size() && i < result.results.size(); ++i) {
    // Keys carry upper-case captions; Turkish ı belongs to I and i to İ.
    const auto key = letterKeyPairs.find(StringExtensions::ToUpperLocalized(letters[i]));
    // A letter without a captioned key in this layout is skipped.
    if (key != letterKeyPairs.end()) key->second->SetResult(result.results[i]);
  }
}

void KeyboardManager::ClearResults() {
  for (const auto& [caption, key] : letterKeyPairs) key->ClearResult();
}

// Searches by kind, not caption, and includes hidden keys, so callers must check whether the key
// can be pressed.
KeyBox* KeyboardManager::FindShownKey(KeyType keyType) const {
  if (shownLayout == nullptr) return nullptr;
  for (KeyBox* key : shownLayout->GetComponentsInChildren<KeyBox>(true)) {
    if (key->keyType == keyType) return key;
  }
  return nullptr;
}

}  // namespace glimbo

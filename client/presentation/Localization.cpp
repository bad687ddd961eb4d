#include "client/presentation/Localization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {

Text* Localization::label() const { return label_ != nullptr ? label_ : Object().GetComponent<Text>(); }

void Localization::Awake() {
  label_ = Object().GetComponent<Text>();
  if (label_ == nullptr) Log::Error("A localized label has no text to write to: " + Object().Path());
  if (LocalizationManager::Instance == nullptr) {
    Log::Error("A localized label was created before the localization manager: " + Object().Path());
  } else {
    LocalizationManager::Instance->localizations.push_back(this);
  }
  UpdateText();
}

// Labels stay registered for the life of the game; one whose object is destroyed (a list row
// rebuilt) leaves the list so a language change never reaches a label that is gone.
Localization::~Localization() {
  if (LocalizationManager::Instance != nullptr) std::erase(LocalizationManager::Instance->localizations, this);
}

void Localization::UpdateText(const LocalizationManager::Values& values) {
  if (!values.empty()) dynamicVariablesInTranslation = values;
  const auto pieces = LocalizationManager::TextPieces(translatedStatement, dynamicVariablesInTranslation);
  std::string text = pieces.front();
  if (!dynamicVariablesInTranslation.empty()) {
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
      if (i < dynamicVariablesInTranslation.size() && dynamicVariablesInTranslation[i]) {
        text += *dynamicVariablesInTranslation[i];
      }
      text += pieces[i + 1];
    }
  }
  if (label_ != nullptr) label_->SetText(text);
}

}  // namespace glimbo

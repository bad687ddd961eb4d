#pragma once
// Keeps the text label beside it in the display language. It remembers the last values it was
// given, so a label such as "Level {X}" keeps its number when the language changes.
#include "client/presentation/LocalizationManager.h"
#include "engine/core/Component.h"

namespace glimbo {

class Text;

class Localization : public Component {
 public:
  explicit Localization(TranslatedStatement statement = TranslatedStatement::Taslak) : translatedStatement(statement) {}
  ~Localization() override;

  TranslatedStatement translatedStatement;
  // The last non-empty list of values given to UpdateText.
  LocalizationManager::Values dynamicVariablesInTranslation;

  // Stores the values when there are any, then rewrites the label. A label never given values
  // shows its text up to the first placeholder.
  void UpdateText(const LocalizationManager::Values& values = {});

  // The label written to; builders may style it before the component is created.
  Text* label() const;

 protected:
  void Awake() override;

 private:
  Text* label_ = nullptr;
};

}  // namespace glimbo

#pragma once
// Makes the interface's texts in the display language. A text may hold "{X}" placeholders
// that are filled, in order, with values at the moment the text is made. A text that counts
// something has two forms in a language whose nouns change with the number ("{X} WIN" and
// "{X} WINS"): its first value is the count, and PluralRules picks the form. Labels that follow
// the language (Localization components) register here and are re-rendered on a change.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/presentation/PluralRules.h"
#include "client/presentation/TranslatedStatement.h"
#include "engine/core/Component.h"

namespace glimbo {

class Localization;

class LocalizationManager : public Component {
 public:
  static inline LocalizationManager* Instance = nullptr;

  static constexpr const char* English = "English";
  static constexpr const char* Turkish = "Turkish";
  static constexpr const char* German = "German";
  static constexpr const char* Spanish = "Spanish";
  static constexpr const char* Default = English;
  static constexpr const char* kPlaceholder = "{X}";

  // The values that fill a text's placeholders; an empty one (a null value) fills nothing.
  using Values = std::vector<std::optional<std::string>>;
  // A statement's text in one language: the form of every count but one, and the form of one
  // where the language has its own (none for a text that counts nothing).
  struct Forms {
    std::string other;
    std::optional<std::string> one;
    const std::string& For(PluralCategory category) const {
      return category == PluralCategory::One && one ? *one : other;
    }
  };
  // Statement -> language name -> text.
  using Translations = std::map<TranslatedStatement, std::map<std::string, Forms>>;

  // Every text in every language, read from the statement table the first time it is needed.
  static const Translations& translations();

  // Every Localization component created so far, in order of creation.
  std::vector<Localization*> localizations;
  // The language texts are made in: the display language preference, read at creation and by
  // UpdateAllTexts.
  std::string selectedLanguage;

  ~LocalizationManager() override;

  // The statement's text with its placeholders filled by the values in order. Without values
  // every placeholder is simply dropped; a value missing for a placeholder is logged.
  static std::string GetLocalizedText(TranslatedStatement statement, const Values& values = {});
  // Re-reads the display language and re-renders every registered label with its stored values.
  void UpdateAllTexts();
  void ClearLocalizationList() { localizations.clear(); }

  // The statement's text in the language texts are made in, in the form its first value counts,
  // cut at every placeholder: a text with n placeholders gives n + 1 pieces.
  static std::vector<std::string> TextPieces(TranslatedStatement statement, const Values& values = {});
  // "English", "Turkish", "German" or "Spanish": the manager's language when it is one of the
  // four, else English.
  static std::string LookupLanguage();

  // Labels read the display language from the manager, so it is made before any of them.
  int CreationOrder() const override { return kRegistryCreationOrder + 1; }

 protected:
  void Awake() override;
};

}  // namespace glimbo

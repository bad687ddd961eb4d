/*
 * Turns statements into display text. The table is loaded on first use and completed so that each
 * known statement has an entry in the four languages, which lets TextPieces look texts up without
 * checking. TextPieces picks the language and the count's form and cuts the text at its
 * placeholders; GetLocalizedText joins the pieces with values. The language comes from the
 * manager's selectedLanguage, which Awake and UpdateAllTexts read from the preferences.
 */
#include "client/presentation/LocalizationManager.h"

#include "client/persistence/PrefsManager.h"
#include "client/presentation/Localization.h"
#include "common/json/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace glimbo {
namespace {

constexpr const char* kStatementTable = "localization/statements";
// English stands first because LoadTranslations fills gaps in this order and copies English into
// the languages after it.
const char* const kLanguages[] = {LocalizationManager::English, LocalizationManager::Turkish,
                                  LocalizationManager::German, LocalizationManager::Spanish};

// A language's text of a row: one text, or {"one": ..., "other": ...} for a count's two forms.
std::optional<LocalizationManager::Forms> ReadForms(const nlohmann::ordered_json& text) {
  if (text.is_string()) return LocalizationManager::Forms{text.get<std::string>(), std::nullopt};
  if (text.is_object() && text.size() == 2 && text.contains("one") && text["one"].is_string() &&
      text.contains("other") && text["other"].is_string()) {
    // Forms holds `other` first and `one` second, the reverse of the order in which the table's
    // forms are usually named.
    return LocalizationManager::Forms{text["other"].get<std::string>(), text["one"].get<std::string>()};
  }
  return std::nullopt;
}

// Reads the table; every fault is logged and leaves the texts it concerns empty (or English,
// for a language missing from a row), so the game goes on with readable labels.
LocalizationManager::Translations LoadTranslations() {
  LocalizationManager::Translations table;
  const auto text = Resources::ReadText(kStatementTable, {".json"});
  nlohmann::ordered_json rows;
  try {
    // Thrown so that a missing file, a parse error and a wrong top-level type share the one
    // handler below.
    if (!text) throw std::runtime_error("the file is missing");
    rows = ParseJsonText(*text);
    if (!rows.is_array()) throw std::runtime_error("it is not an array of statements");
  } catch (const std::exception& error) {
    Log::Error(std::string("The statement table ") + kStatementTable + ".json cannot be read: " + error.what());
    // With no rows the first loop does nothing, and the second still gives each statement its
    // entries, with empty texts.
    rows = nlohmann::ordered_json::array();
  }
  for (const auto& row : rows) {
    const auto key = row.is_object() ? row.value("key", std::string()) : std::string();
    const auto statement = TranslatedStatementFromName(key);
    if (!statement) {
      Log::Warning("The statement table has a row of no known statement: " + ToCompactJsonText(row));
      continue;
    }
    // Rows that repeat a statement add to the same entry; for a language given twice the later
    // text wins.
    auto& texts = table[*statement];
    for (const char* language : kLanguages) {
      if (!row.contains(language)) continue;
      if (auto forms = ReadForms(row[language])) {
        texts[language] = std::move(*forms);
      } else {
        Log::Error("The statement " + key + " has a " + language +
                   " text that is neither a text nor its \"one\" and \"other\" forms");
      }
    }
  }
  // Closes the gaps after all rows are read, since TextPieces uses at(), which throws on a missing
  // key. When English itself is missing it becomes an empty text first, and the other missing
  // languages then copy that.
  for (TranslatedStatement statement : AllTranslatedStatements()) {
    auto& texts = table[statement];
    for (const char* language : kLanguages) {
      if (texts.contains(language)) continue;
      Log::Error("The statement " + std::string(TranslatedStatementName(statement)) + " has no " + language + " text");
      texts[language] = texts.contains(LocalizationManager::English) ? texts[LocalizationManager::English]
                                                                     : LocalizationManager::Forms{};
    }
  }
  return table;
}

}  // namespace

const LocalizationManager::Translations& LocalizationManager::translations() {
  // A function-local static is built on the first call only, so the file is read, and its faults
  // logged, once.
  static const Translations table = LoadTranslations();
  return table;
}

LocalizationManager::~LocalizationManager() {
  // Instance is cleared only by the manager it points to, so destroying another one leaves it
  // valid.
  if (Instance == this) Instance = nullptr;
}

void LocalizationManager::Awake() { selectedLanguage = PrefsManager::GetDisplayLanguage(Default); }

std::string LocalizationManager::LookupLanguage() {
  if (Instance != nullptr) {
    for (const char* language : kLanguages) {
      if (Instance->selectedLanguage == language) return language;
    }
  }
  // Reached before a manager exists, after it is gone, or when the preference holds a name outside
  // the table. The result is thus a key that the table has.
  return Default;
}

std::vector<std::string> LocalizationManager::TextPieces(TranslatedStatement statement, const Values& values) {
  const std::string language = LookupLanguage();
  // The first value is read only when it is present; an empty list or a null first value takes the
  // `other` form.
  const auto count =
      !values.empty() && values.front() ? PluralRules::Category(language, *values.front()) : PluralCategory::Other;
  const std::string& text = translations().at(statement).at(language).For(count);
  const std::string placeholder = kPlaceholder;
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + placeholder.size();
  }
  // The rest is added even when it is empty, so the list has at least one piece and callers may
  // use front(). "{X} WINS" gives "" and " WINS"; a text without placeholders gives itself.
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string LocalizationManager::GetLocalizedText(TranslatedStatement statement, const Values& values) {
  const auto pieces = TextPieces(statement, values);
  std::string result = pieces.front();
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    // Placeholder i sits between pieces i and i + 1. A null value is a deliberate blank and isn't
    // logged; a list that is too short is. Surplus values are ignored. "{X} WINS" with "3" becomes
    // "3 WINS".
    if (i < values.size()) {
      if (values[i]) result += *values[i];
    } else if (!values.empty()) {
      Log::Error("GetLocalizedText: no value for placeholder " + std::to_string(i) + " of " +
                 std::string(TranslatedStatementName(statement)) + " (" + std::to_string(pieces.size() - 1) +
                 " placeholders, " + std::to_string(values.size()) + " values)");
    }
    result += pieces[i + 1];
  }
  return result;
}

void LocalizationManager::UpdateAllTexts() {
  // The language is read before the labels are redrawn, because each label asks for it through
  // TextPieces. UpdateText is called without values, which makes a label reuse those it stored.
  selectedLanguage = PrefsManager::GetDisplayLanguage(Default);
  for (Localization* localization : localizations) localization->UpdateText();
}

}  // namespace glimbo

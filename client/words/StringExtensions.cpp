#include "client/words/StringExtensions.h"

#include "client/persistence/PrefsManager.h"
#include "common/Casing.h"

namespace glimbo {

std::string StringExtensions::ToLowerLocalized(const std::string& str, const std::optional<std::string>& lang) {
  const std::string language = lang ? *lang : PrefsManager::GetSelectedLanguage();
  return ToLowerWithRules(str, CasingRulesForLanguage(language));
}

std::string StringExtensions::ToUpperLocalized(const std::string& str, const std::optional<std::string>& lang) {
  const std::string language = lang ? *lang : PrefsManager::GetSelectedLanguage("Turkish");
  return ToUpperWithRules(str, CasingRulesForLanguage(language));
}

}  // namespace glimbo

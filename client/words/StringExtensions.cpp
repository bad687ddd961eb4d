#include "client/words/StringExtensions.h"

#include <string_view>

#include "client/words/SelectedLanguage.h"
#include "common/Casing.h"
#include "engine/core/Random.h"

namespace glimbo {
namespace {
// Capitals and digits without the ones read or heard as one another (I, L and 1; O and 0): a
// code is read out to a friend, who may type it in any case.
constexpr std::string_view kRoomCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
}  // namespace

std::string StringExtensions::ToLowerLocalized(const std::string& str, const std::optional<std::string>& lang) {
  const std::string language = lang ? *lang : SelectedLanguage::Get();
  return ToLowerWithRules(str, CasingRulesForLanguage(language));
}

std::string StringExtensions::ToUpperLocalized(const std::string& str, const std::optional<std::string>& lang) {
  const std::string language = lang ? *lang : SelectedLanguage::Get("Turkish");
  return ToUpperWithRules(str, CasingRulesForLanguage(language));
}

std::string StringExtensions::GenerateRandomAsciText(int length) {
  std::string text;
  // The alphabet's size is one past its last index, so this relies on Range excluding its upper
  // bound. A length of zero or less gives an empty text.
  for (int i = 0; i < length; ++i)
    text += kRoomCodeAlphabet[Random::Range(0, static_cast<int>(kRoomCodeAlphabet.size()))];
  return text;
}

}  // namespace glimbo

#include "client/words/StringExtensions.h"

#include <string_view>

#include "client/words/SelectedLanguage.h"
#include "common/Casing.h"
#include "engine/core/Random.h"

namespace glimbo {
namespace {
constexpr std::string_view kRoomCodeAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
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
  for (int i = 0; i < length; ++i)
    text += kRoomCodeAlphabet[Random::Range(0, static_cast<int>(kRoomCodeAlphabet.size()))];
  return text;
}

}  // namespace glimbo

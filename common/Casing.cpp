/*
 * Cases UTF-8 text by converting it to UTF-16, mapping each code unit on its own and converting
 * back. Only the Turkish rules alter the mapping; the other values all give the plain table's
 * result.
 */
#include "common/Casing.h"

#include "common/SimpleCaseTable.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

constexpr char16_t kCapitalI = u'I';
constexpr char16_t kSmallI = u'i';
constexpr char16_t kCapitalDottedI = u'\u0130';
constexpr char16_t kSmallDotlessI = u'\u0131';

char16_t LowerUnit(char16_t unit, CasingRules rules) {
  if (rules == CasingRules::Turkish) {
    // Checked before the table, which knows no language: "I" lowers to "ı" here but to "i" under
    // the other rules.
    if (unit == kCapitalI) return kSmallDotlessI;
    if (unit == kCapitalDottedI) return kSmallI;
  }
  return SimpleLower(unit);
}

char16_t UpperUnit(char16_t unit, CasingRules rules) {
  if (rules == CasingRules::Turkish) {
    if (unit == kSmallI) return kCapitalDottedI;
    if (unit == kSmallDotlessI) return kCapitalI;
  }
  return SimpleUpper(unit);
}

template <typename MapFn>
std::string MapText(std::string_view text, MapFn map) {
  // The halves of a surrogate pair have no case mapping, so they pass through unchanged and the
  // pair converts back intact.
  std::u16string units = ToUtf16(text);
  for (char16_t& unit : units) unit = map(unit);
  return ToUtf8(units);
}

}  // namespace

CasingRules CasingRulesForLanguage(std::string_view languageName) {
  if (languageName == "Turkish") return CasingRules::Turkish;
  if (languageName == "English") return CasingRules::English;
  if (languageName == "German") return CasingRules::German;
  if (languageName == "Spanish") return CasingRules::Spanish;
  return CasingRules::Default;
}

std::string ToLowerWithRules(std::string_view text, CasingRules rules) {
  return MapText(text, [rules](char16_t unit) { return LowerUnit(unit, rules); });
}

std::string ToUpperWithRules(std::string_view text, CasingRules rules) {
  return MapText(text, [rules](char16_t unit) { return UpperUnit(unit, rules); });
}

}  // namespace glimbo

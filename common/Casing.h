#pragma once
// Language-aware casing of the game's texts: the Unicode simple mappings (SimpleCaseTable)
// with the Turkish dotted and dotless i on top. Each UTF-16 code unit maps to exactly one
// code unit, so a text never changes its length: a guess and its answer stay comparable.
#include <string>
#include <string_view>

namespace glimbo {

enum class CasingRules { Default, English, Turkish, German, Spanish };

// "English", "Turkish", "German" and "Spanish" choose their rules; any other name the default.
CasingRules CasingRulesForLanguage(std::string_view languageName);

std::string ToLowerWithRules(std::string_view text, CasingRules rules);
std::string ToUpperWithRules(std::string_view text, CasingRules rules);

}  // namespace glimbo

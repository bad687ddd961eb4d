/*
 * Chooses the count form from the language and the number's text; a language outside the three
 * named takes Other.
 */
#include "client/presentation/PluralRules.h"

#include <charconv>

namespace glimbo {

PluralCategory PluralRules::Category(std::string_view language, std::string_view count) {
  if (language != "English" && language != "German" && language != "Spanish") return PluralCategory::Other;
  long long value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  // "1.5" parses as 1 but stops at the point, so it is not whole.
  const bool whole = error == std::errc() && end == count.data() + count.size();
  // CLDR reads the number without its sign.
  return whole && (value == 1 || value == -1) ? PluralCategory::One : PluralCategory::Other;
}

}  // namespace glimbo

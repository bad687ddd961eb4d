#pragma once
// Dates and times as each language writes them (the common forms of CLDR): English in the
// American way the game's English speaks (12/25/2026, 9:04 PM), Turkish and German with dots and
// the 24-hour clock (25.12.2026 21:04; German 25.12.2026, 21:04), Spanish day first with slashes
// (25/12/2026, 21:04; 5/1/2026, 9:04). A language outside the four is written as English.
#include <string>
#include <string_view>

namespace glimbo {

class LocalDateText {
 public:
  // `month` 1 to 12, `day` 1 to 31.
  static std::string Date(std::string_view language, int year, int month, int day);
  // `hour` 0 to 23.
  static std::string DateTime(std::string_view language, int year, int month, int day, int hour, int minute);
  // A "yyyy-MM-dd" text (a stored day) in the language's form; any other text as it stands.
  static std::string FromStoredDay(std::string_view language, const std::string& yearMonthDay);
};

}  // namespace glimbo

#pragma once
// When a match was played, as the game service tells it ("2026-12-25 21:04:09", UTC), turned
// into the player's own time zone and written as the language writes a date and time for the
// match history (German "25.12.2026, 22:04").
#include <string>
#include <string_view>

namespace glimbo {

class MatchDateText {
 public:
  // A text of another form is shown as the service sent it.
  static std::string ToLocalTime(const std::string& utcDateTime, std::string_view language);
};

}  // namespace glimbo

#pragma once
// When a match was played, as the game service tells it ("2026-12-25 21:04:09", UTC), turned
// into the player's own time zone for the match history ("2026-12-25 22:04").
#include <string>

namespace glimbo {

class MatchDateText {
 public:
  // A text of another form is shown as the service sent it.
  static std::string ToLocalTime(const std::string& utcDateTime);
};

}  // namespace glimbo

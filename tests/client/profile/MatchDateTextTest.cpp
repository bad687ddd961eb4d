// The match history's dates: the service's UTC time in the player's own time zone.
#include <gtest/gtest.h>

#include <ctime>

#include "client/profile/MatchDateText.h"
#include "tests/engine/platform/ScopedEnv.h"

namespace glimbo {
namespace {

TEST(MatchDateTextTest, TheServicesUtcTimeIsShownInThePlayersZone) {
  struct Case {
    const char* zone;  // POSIX form: the offset is west of UTC
    const char* utc;
    const char* shown;
  };
  const Case cases[] = {
      {"UTC0", "2026-12-25 21:04:09", "2026-12-25 21:04"},
      {"TRT-3", "2026-12-25 21:04:09", "2026-12-26 00:04"},  // past midnight: the next day
      {"EST5", "2026-01-01 02:30:00", "2025-12-31 21:30"},   // back over the new year
      {"TRT-3", "yesterday", "yesterday"},                   // not a date: as the service sent it
      {"TRT-3", "2026-12-25 21:04:09 UTC", "2026-12-25 21:04:09 UTC"},
      {"TRT-3", "", ""},
  };
  for (const Case& test : cases) {
    ScopedEnv zone("TZ", test.zone);
    tzset();
    EXPECT_EQ(MatchDateText::ToLocalTime(test.utc), test.shown) << test.zone << " " << test.utc;
  }
  tzset();
}

}  // namespace
}  // namespace glimbo

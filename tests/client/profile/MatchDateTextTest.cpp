// The match history's dates: the service's UTC time in the player's own time zone, in the
// form the player's language writes.
#include <gtest/gtest.h>

#include <ctime>

#include "client/profile/MatchDateText.h"
#include "tests/engine/platform/ScopedEnv.h"

namespace glimbo {
namespace {

TEST(MatchDateTextTest, TheServicesUtcTimeIsShownInThePlayersZoneAsTheLanguageWritesIt) {
  struct Case {
    const char* zone;  // POSIX form: the offset is west of UTC
    const char* language;
    const char* utc;
    const char* shown;
  };
  const Case cases[] = {
      {"UTC0", "English", "2026-12-25 21:04:09", "12/25/2026, 9:04 PM"},
      {"UTC0", "English", "2026-03-01 00:15:00", "3/1/2026, 12:15 AM"},  // the hour after midnight is 12
      {"UTC0", "English", "2026-03-01 12:00:00", "3/1/2026, 12:00 PM"},
      {"TRT-3", "Turkish", "2026-12-25 21:04:09", "26.12.2026 00:04"},  // past midnight: the next day
      {"EST5", "German", "2026-01-01 02:30:00", "31.12.2025, 21:30"},   // back over the new year
      {"UTC0", "Spanish", "2026-01-05 09:07:00", "5/1/2026, 9:07"},
      {"TRT-3", "Turkish", "yesterday", "yesterday"},  // not a date: as the service sent it
      {"TRT-3", "Turkish", "2026-12-25 21:04:09 UTC", "2026-12-25 21:04:09 UTC"},
      {"TRT-3", "German", "", ""},
  };
  for (const Case& test : cases) {
    ScopedEnv zone("TZ", test.zone);
    tzset();
    EXPECT_EQ(MatchDateText::ToLocalTime(test.utc, test.language), test.shown) << test.zone << " " << test.utc;
  }
  tzset();
}

}  // namespace
}  // namespace glimbo

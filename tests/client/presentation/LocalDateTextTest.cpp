#include "client/presentation/LocalDateText.h"

#include <gtest/gtest.h>

namespace glimbo {
namespace {

// A stored day ("yyyy-MM-dd") as each language writes a date; a text of another form stays.
TEST(LocalDateTextTest, AStoredDayIsWrittenAsTheLanguageWritesADate) {
  struct Case {
    const char* language;
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"English", "2024-02-05", "2/5/2024"},   {"Turkish", "2024-02-05", "05.02.2024"},
      {"German", "2024-02-05", "05.02.2024"},  {"Spanish", "2024-02-05", "5/2/2024"},
      {"Klingon", "2024-12-25", "12/25/2024"}, {"German", "2024-13-05", "2024-13-05"},
      {"German", "05.02.2024", "05.02.2024"},  {"Spanish", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalDateText::FromStoredDay(c.language, c.stored), c.shown) << c.language;
}

}  // namespace
}  // namespace glimbo

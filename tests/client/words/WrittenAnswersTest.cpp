#include "client/words/WrittenAnswers.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"

namespace glimbo {
namespace {

// The player reads an answer as its language writes it; typing folds the accents away.
TEST(WrittenAnswersTest, AnAnswerIsShownAsItsLanguageWritesIt) {
  Resources::SetRoot(GLIMBO_CONTENT_DIR);
  struct Case {
    const char* language;
    const char* answer;
    const char* shown;
  };
  const Case cases[] = {
      {"Spanish", "camion", "CAMI\u00d3N"}, {"Spanish", "acido", "\u00c1CIDO"}, {"Spanish", "ñandu", "\u00d1AND\u00da"},
      {"Spanish", "libro", "LIBRO"},        {"Spanish", "xyzzy", "XYZZY"},      {"Turkish", "verim", "VER\u0130M"},
      {"German", "straße", "STRAßE"},       {"English", "civil", "CIVIL"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrittenAnswers::Shown(c.answer, c.language), c.shown) << c.answer;
}

}  // namespace
}  // namespace glimbo

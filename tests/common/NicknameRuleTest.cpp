#include "common/NicknameRule.h"

#include <gtest/gtest.h>

namespace glimbo {
namespace {

// What a player may be called: the blank and look-alike names one could type or paste, and
// the names of the four languages that must stay possible.
TEST(NicknameRule, ANicknameIsItsTrimmedVisibleLettersAndNothingThatHidesOrPassesForAnother) {
  struct Case {
    const char* typed;
    std::optional<NicknameProblem> problem;
  };
  using P = NicknameProblem;
  const Case cases[] = {
      {"Jasper", std::nullopt},
      {"  Jasper  ", std::nullopt},  // taken as "Jasper"
      {"Ayşe Nur", std::nullopt},
      {"Grüße42", std::nullopt},
      {"Lucía_99", std::nullopt},
      {"\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C\xE0\xA5\x87\xE0\xA4\xB6"
       "42",
       std::nullopt},  // Devanagari राजेश42
      {"Ngo\xCC\xA3\xCC\x81"
       "c Anh",
       std::nullopt},  // Vietnamese, two marks on one letter
      {"\xF0\x9F\xA6\x8A"
       "Foxy99",
       std::nullopt},  // an emoji beside letters
      {"", P::Empty},
      {"        ", P::Empty},                                          // eight spaces
      {"\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0", P::Empty},  // no-break spaces
      {"Robin", P::TooShort},
      {"  Robin  ", P::TooShort},  // spaces around do not count
      {"Abcdefghijklmnop", P::TooLong},
      {"\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4", P::Invalid},  // Hangul filler
      {"Jasper\xE3\x85\xA4", P::Invalid},
      {"\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80", P::Invalid},  // braille blank
      {"Ana\xC2\xA0Lee", P::Invalid},                         // a no-break space that passes for a space
      {"Jas\xE2\x80\x8Dper", P::Invalid},                     // zero-width joiner
      {"Jasper\xEF\xB8\x8F", P::Invalid},                     // variation selector
      {"Jasper\xEE\x80\x80", P::Invalid},                     // private use
      {"Jasper\xF3\xB0\x80\x80", P::Invalid},                 // private use, another plane
      {"Jasper\xCD\xB8", P::Invalid},                         // unassigned U+0378
      {"Za\xCC\x81\xCC\x81\xCC\x81\xCC\x81lgo", P::Invalid},  // four accents on one letter
      {"\xCC\x81\xCC\x81Jasper", P::Invalid},                 // accents on nothing
      {"Admin\xE2\x80\xAEnimda", P::Invalid},                 // right-to-left override
      {"Tab\tbed name", P::Invalid},
      {"broken\xFF\xFEutf8", P::Invalid},
      {"!!!!!!", P::Invalid},  // no letter or digit
      {"Bot Ada", P::Reserved},
      {"  bot milo", P::Reserved},
      {"BOT Lucía", P::Reserved},
      {"Robot Ada", std::nullopt},
      {"Botanist", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NicknameRule::Check(c.typed), c.problem) << c.typed;
  }
  EXPECT_EQ(NicknameRule::Trimmed("\xE3\x80\x80 Jasper \t"), "Jasper");
}

TEST(NicknameRule, EveryProblemHasTheServicesErrorCodeAndAnUnknownCodeReadsAsInvalid) {
  for (NicknameProblem problem : {NicknameProblem::Empty, NicknameProblem::TooShort, NicknameProblem::TooLong,
                                  NicknameProblem::Invalid, NicknameProblem::Reserved}) {
    EXPECT_EQ(NicknameRule::FromErrorCode(NicknameRule::ErrorCode(problem)), problem);
  }
  EXPECT_STREQ(NicknameRule::ErrorCode(NicknameProblem::TooShort), "nickname_too_short");
  EXPECT_EQ(NicknameRule::FromErrorCode("nickname_rude"), NicknameProblem::Invalid);
}

}  // namespace
}  // namespace glimbo

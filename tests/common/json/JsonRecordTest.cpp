/*
 * Checks the conversion between plain structs and JSON objects that GLIMBO_JSON_RECORD sets up, in
 * both directions. Four sample records cover numbers, strings, lists, nested records and
 * optionals; the tests read them with FromJsonText and write them with ToJsonText. Output is
 * compared as whole strings, so key order and spacing count. Bad input must end in an exception
 * whose message carries the expected words.
 */
#include "common/json/JsonRecord.h"

#include <gtest/gtest.h>

namespace glimbo {
namespace {

struct SavedGame {
  int levelNo = 0;
  int dayNo = 0;
  std::string word;
  std::vector<std::string> guesses;
  std::vector<std::string> results;
};
// The names given here are the JSON keys, and the round trip below expects them written in this
// same order.
GLIMBO_JSON_RECORD(SavedGame, levelNo, dayNo, word, guesses, results)

struct AvatarPart {
  std::string key;
  std::string value;
};
GLIMBO_JSON_RECORD(AvatarPart, key, value)

struct Avatar {
  std::string version = "v1";
  bool visible = true;
  std::vector<AvatarPart> data;
  AvatarPart background;
};
GLIMBO_JSON_RECORD(Avatar, version, visible, data, background)

struct MatchState {
  std::optional<std::string> guesses;
  int result = 0;
  std::optional<std::vector<AvatarPart>> parts;
};
GLIMBO_JSON_RECORD(MatchState, guesses, result, parts)

TEST(JsonRecord, ASavedGameRoundTripsByteForByte) {
  // The keys stand in the record's own order with no spaces between them, because the rewritten
  // text is compared with this one as a whole.
  const std::string text = R"({"levelNo":12,"dayNo":-1,"word":"hello","guesses":["LEVEL"],"results":["12001"]})";
  const auto game = FromJsonText<SavedGame>(text);
  EXPECT_EQ(game.levelNo, 12);
  EXPECT_EQ(game.dayNo, -1);
  EXPECT_EQ(game.guesses, std::vector<std::string>{"LEVEL"});
  EXPECT_EQ(ToJsonText(game), text);
}

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithNestedRecords) {
  Avatar avatar;
  avatar.data = {{"Hair", "Hair_11"}, {"Face", "Ömer"}};
  avatar.background = {"bg", "#FFAA00"};
  const std::string text = ToJsonText(avatar);
  EXPECT_EQ(text, R"({"version":"v1","visible":true,"data":[{"key":"Hair","value":"Hair_11"},)"
                  R"({"key":"Face","value":"Ömer"}],"background":{"key":"bg","value":"#FFAA00"}})");
  const auto back = FromJsonText<Avatar>(text);
  ASSERT_EQ(back.data.size(), 2u);
  EXPECT_EQ(back.data[1].value, "Ömer");
  EXPECT_EQ(back.background.value, "#FFAA00");
}

TEST(JsonRecord, IgnoresUnknownKeysAndKeepsInitialValuesForMissingOrNullOnes) {
  // With version absent and background null, both keep what the struct's initializers gave them.
  // The list entry without a key follows the same rule.
  const auto avatar = FromJsonText<Avatar>(
      R"({"extra":{"deep":[1,2]},"visible":false,"background":null,"data":[{"value":"x","more":1}]})");
  EXPECT_EQ(avatar.version, "v1");
  EXPECT_FALSE(avatar.visible);
  ASSERT_EQ(avatar.data.size(), 1u);
  EXPECT_EQ(avatar.data[0].key, "");
  EXPECT_EQ(avatar.data[0].value, "x");
  EXPECT_EQ(avatar.background.key, "");
}

TEST(JsonRecord, AnOptionalFieldIsWrittenOnlyWhileItHoldsAValueAndReadsAbsentWhenItsKeyIs) {
  MatchState state;
  EXPECT_EQ(ToJsonText(state), R"({"result":0})");
  // An empty string is still a value, so the key is written, unlike in the check above where the
  // optional was unset.
  state.guesses = "";
  state.parts = std::vector<AvatarPart>{{"Hair", "Hair_1"}};
  EXPECT_EQ(ToJsonText(state), R"({"guesses":"","result":0,"parts":[{"key":"Hair","value":"Hair_1"}]})");

  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"({"result":1})", std::nullopt},
      {R"({"guesses":null})", std::nullopt},
      {R"({"guesses":""})", ""},
      {R"({"guesses":"crane,slate"})", "crane,slate"},
  };
  for (const auto& [text, guesses] : cases) EXPECT_EQ(FromJsonText<MatchState>(text).guesses, guesses) << text;
  EXPECT_EQ(FromJsonText<MatchState>(R"({"parts":[{"value":"x"}]})").parts->at(0).value, "x");
  EXPECT_THROW(FromJsonText<MatchState>(R"({"guesses":7})"), JsonRecordError);
}

TEST(JsonRecord, ReadsWholeNumbersWrittenAsFloatsWhenTheyFit) {
  // The 12.0 must be accepted for a whole-number field, and -2147483648 and 2147483647 are the two
  // ends of a 32-bit int.
  EXPECT_EQ(FromJsonText<SavedGame>(R"({"levelNo":12.0,"dayNo":-2147483648})").dayNo, -2147483648);
  EXPECT_EQ(FromJsonText<SavedGame>(R"({"levelNo":2147483647})").levelNo, 2147483647);
}

TEST(JsonRecord, ReportsTextThatIsNotARecord) {
  struct Case {
    const char* text;
    const char* messagePart;
  };
  // The numeric cases differ in where they stop fitting: 9223372036854775807 fits 64 signed bits
  // but not an int, 170100864017010086400 exceeds even 64 unsigned bits, -2147483649 is one below
  // the smallest int, and 2.5 has a fraction.
  const Case cases[] = {
      {"", "parse error"},
      {R"({"levelNo":12,)", "parse error"},
      {"not json", "parse error"},
      {"[1,2]", "must be a JSON object, not array"},
      {"42", "must be a JSON object, not number"},
      {R"({"word":5})", "field \"word\": "},
      {R"({"guesses":"LEVEL"})", "field \"guesses\": "},
      // Numbers a whole-number field cannot hold, read as garbage (or worse) by a plain cast.
      {R"({"levelNo":170100864017010086400})", "field \"levelNo\": "},
      {R"({"levelNo":9223372036854775807})", "field \"levelNo\": "},
      {R"({"levelNo":18446744073709551615})", "field \"levelNo\": "},
      {R"({"dayNo":-2147483649})", "field \"dayNo\": "},
      {R"({"dayNo":2.5})", "field \"dayNo\": "},
  };
  for (const Case& c : cases) {
    // The handler takes any std::exception, so a case is judged by its message and not by the
    // exception's type.
    try {
      FromJsonText<SavedGame>(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
          << c.text << " gave: " << error.what();
    }
  }
  try {
    FromJsonText<Avatar>(R"({"data":[{"key":7}]})");
    ADD_FAILURE() << "a nested field of the wrong type was accepted";
  } catch (const JsonRecordError& error) {
    // Each level puts its own field name in front, outermost first, so the message reads as a path
    // to the bad value.
    EXPECT_NE(std::string(error.what()).find(R"(field "data": field "key": )"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace glimbo

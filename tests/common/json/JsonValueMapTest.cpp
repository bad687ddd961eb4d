/*
 * Checks a flat JSON object whose values may be of mixed types, and which keeps its keys in the
 * order they were first set. One test fills a map through Set and compares its text, one parses
 * text and inspects the type each value was stored as, and one feeds it input it must refuse.
 */
#include "common/json/JsonValueMap.h"

#include <gtest/gtest.h>

#include "common/json/JsonRecord.h"

namespace glimbo {
namespace {

TEST(JsonValueMap, WritesMixedValuesInInsertionOrder) {
  JsonValueMap map;
  map.Set("event", std::string("Test"));
  map.Set("device_ts", std::int64_t{1712345678});
  map.Set("session_id", nullptr);
  map.Set("level", 1);
  map.Set("points", 15.5f);
  // A float must be written in its own shortest form: widened to double first, 0.1f would print as
  // 0.10000000149011612.
  map.Set("ratio", 0.1f);
  map.Set("whole", 15.0f);
  // This is 2 to the power 53 plus 1, which a double cannot hold, so the integer must never pass
  // through one.
  map.Set("big", std::int64_t{9007199254740993});
  map.Set("won", true);
  map.Set("level", 2);  // replaced in place
  EXPECT_EQ(map.ToJsonText(), R"({"event":"Test","device_ts":1712345678,"session_id":null,"level":2,"points":15.5,)"
                              R"("ratio":0.1,"whole":15.0,"big":9007199254740993,"won":true})");
}

TEST(JsonValueMap, ReadsBackIntegersAsInt64AndOtherNumbersAsDouble) {
  const auto map =
      JsonValueMap::FromJsonText(R"({"z":1,"a":"text","n":null,"f":2.5,"w":3.0,"b":false,"u":18446744073709551615})");
  std::vector<std::string> keys;
  for (const auto& [key, value] : map.Entries()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "n", "f", "w", "b", "u"}));
  EXPECT_EQ(std::get<std::int64_t>(*map.Find("z")), 1);
  EXPECT_EQ(std::get<std::string>(*map.Find("a")), "text");
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(*map.Find("n")));
  EXPECT_EQ(std::get<double>(*map.Find("f")), 2.5);
  EXPECT_EQ(std::get<double>(*map.Find("w")), 3.0);
  EXPECT_FALSE(std::get<bool>(*map.Find("b")));
  // The largest unsigned 64-bit number does not fit std::int64_t, so it is kept as a double and
  // loses its last digits when written.
  EXPECT_TRUE(std::holds_alternative<double>(*map.Find("u")));
  EXPECT_FALSE(map.Contains("missing"));
  EXPECT_EQ(map.ToJsonText(), R"({"z":1,"a":"text","n":null,"f":2.5,"w":3.0,"b":false,"u":1.8446744073709552e+19})");
}

TEST(JsonValueMap, RefusesNestedValuesAndNonObjects) {
  EXPECT_THROW(JsonValueMap::FromJsonText(R"({"a":[1]})"), JsonRecordError);
  EXPECT_THROW(JsonValueMap::FromJsonText(R"({"a":{"b":1}})"), JsonRecordError);
  EXPECT_THROW(JsonValueMap::FromJsonText("[]"), JsonRecordError);
  // Broken syntax surfaces as the JSON library's own parse error, while well-formed JSON of the
  // wrong shape gives JsonRecordError.
  EXPECT_THROW(JsonValueMap::FromJsonText("{\"a\":"), nlohmann::ordered_json::parse_error);
}

}  // namespace
}  // namespace glimbo

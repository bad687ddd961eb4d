#include "common/json/JsonValueMap.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/json/JsonRecord.h"

namespace glimbo {
namespace {

JsonValue PlainValue(const std::string& key, const nlohmann::ordered_json& json) {
  switch (json.type()) {
    case nlohmann::ordered_json::value_t::null:
      return nullptr;
    case nlohmann::ordered_json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
      return json.get<std::int64_t>();
    case nlohmann::ordered_json::value_t::number_unsigned: {
      const auto value = json.get<std::uint64_t>();
      // The parser marks non-negative whole numbers as unsigned, so ordinary ones like 5 arrive
      // here and become signed. From 9223372036854775808 upwards they no longer fit and are kept
      // as a double, which may round them.
      if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(value);
      }
      return static_cast<double>(value);
    }
    case nlohmann::ordered_json::value_t::number_float:
      return json.get<double>();
    case nlohmann::ordered_json::value_t::string:
      return json.get<std::string>();
    default:
      throw JsonRecordError("field \"" + key + "\": a flat map holds no " + json.type_name());
  }
}

}  // namespace

// The pointer leads into the list itself, so a later Set that appends a key can leave it dangling.
const JsonValue* JsonValueMap::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

void JsonValueMap::Set(std::string_view key, JsonValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

// The double nearest to the float's shortest decimal text, so the JSON shows what was meant.
// The fewest significant digits that read back as the same float are that text, correctly
// rounded (every standard library has this; not every one has std::to_chars for floats).
double JsonValueMap::ShortestDouble(float value) {
  char text[32];
  for (int digits = 1;; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (digits == std::numeric_limits<float>::max_digits10 || std::strtof(text, nullptr) == value) break;
  }
  return std::strtod(text, nullptr);
}

nlohmann::ordered_json JsonValueMap::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& entry : entries_) {
    // A named entry rather than a structured binding: clang before 16 cannot capture a binding.
    const std::string& key = entry.first;
    std::visit([&json, &key](const auto& plain) { json[key] = plain; }, entry.second);
  }
  return json;
}

std::string JsonValueMap::ToJsonText() const { return ToCompactJsonText(ToJson()); }

JsonValueMap JsonValueMap::FromJson(const nlohmann::ordered_json& json) {
  json_fields::RequireObject(json, "flat map");
  JsonValueMap map;
  // Appends without the search in Set, as the parsed object already holds each key once.
  for (const auto& [key, value] : json.items()) map.entries_.emplace_back(key, PlainValue(key, value));
  return map;
}

JsonValueMap JsonValueMap::FromJsonText(std::string_view text) { return FromJson(ParseJsonText(text)); }

}  // namespace glimbo

#pragma once
// A flat map of mixed values (nothing, bool, 64-bit integer, double, text) that keeps its keys
// in insertion order, and writes and reads that order as one compact JSON object. A float is
// stored as the double with the float's shortest decimal form, so 0.1f writes as 0.1; a
// whole-valued number that is not an integer keeps its ".0" (15.0).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace glimbo {

using JsonValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;

class JsonValueMap {
 public:
  using Entry = std::pair<std::string, JsonValue>;

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const JsonValue* Find(std::string_view key) const;
  // Replaces the value of a key in its place, or appends the key at the end.
  void Set(std::string_view key, JsonValue value);
  // Only an exact float takes this path; doubles, integers and bools keep their own type.
  template <typename Float>
  requires std::same_as<Float, float>
  void Set(std::string_view key, Float value) { Set(key, JsonValue(ShortestDouble(value))); }
  const std::vector<Entry>& Entries() const { return entries_; }

  nlohmann::ordered_json ToJson() const;
  std::string ToJsonText() const;
  // Reads a JSON object whose values are all plain (no arrays or objects); throws
  // JsonRecordError for any other JSON and nlohmann's parse_error for text that is not JSON.
  static JsonValueMap FromJson(const nlohmann::ordered_json& json);
  static JsonValueMap FromJsonText(std::string_view text);

 private:
  static double ShortestDouble(float value);

  std::vector<Entry> entries_;
};

}  // namespace glimbo

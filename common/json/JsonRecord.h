#pragma once
// Plain records read from and written to JSON by field name, in declaration order. Declare a
// record's fields once, in the record's namespace, in one source file:
//
//   struct LevelSave { int levelNo = 0; std::string word; std::vector<std::string> guesses; };
//   GLIMBO_JSON_RECORD(LevelSave, levelNo, word, guesses)
//
// (its header declares the conversions with GLIMBO_JSON_RECORD_DECLARE, JsonRecordDecl.h, so
// only that one file compiles them).
//
// Then ToJsonText(record) writes compact JSON ({"levelNo":1,...}, no whitespace) and
// FromJsonText<LevelSave>(text) reads it back. Reading ignores unknown keys; a field whose key
// is missing or null keeps its initial value. Nested records and lists of records work. A
// std::optional field is written only while it holds a value, so a record can tell a key that
// was absent from one that was empty. Text that is not JSON throws nlohmann's parse_error; JSON
// of the wrong shape (not an object, a field of the wrong type) throws JsonRecordError naming
// the field.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace glimbo {

class JsonRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Compact JSON; text that is not valid UTF-8 is written with U+FFFD instead of failing.
// (Reading and writing JSON text is compiled once, in JsonRecord.cpp: it is the costly part
// of the library to compile.)
std::string ToCompactJsonText(const nlohmann::ordered_json& json);
// Throws nlohmann's parse_error on text that is not JSON.
nlohmann::ordered_json ParseJsonText(std::string_view text);

template <typename Record>
std::string ToJsonText(const Record& record) {
  return ToCompactJsonText(nlohmann::ordered_json(record));
}

template <typename Record>
Record FromJsonText(std::string_view text) {
  Record record{};
  from_json(ParseJsonText(text), record);
  return record;
}

namespace json_fields {

inline void RequireObject(const nlohmann::ordered_json& json, const char* recordName) {
  if (!json.is_object()) {
    throw JsonRecordError(std::string("a ") + recordName + " must be a JSON object, not " + json.type_name());
  }
}

template <typename Value>
void Write(nlohmann::ordered_json& json, const char* name, const Value& value) {
  json[name] = value;
}

template <typename Value>
void Write(nlohmann::ordered_json& json, const char* name, const std::optional<Value>& value) {
  if (value) json[name] = *value;
}

// Whether a JSON number fits the integer type as a whole number. nlohmann casts without a
// check, and casting 1e20 to a 64-bit integer is undefined; such a field is refused instead.
template <typename Integer>
bool FitsInteger(const nlohmann::ordered_json& number) {
  using Limits = std::numeric_limits<Integer>;
  if (number.is_number_unsigned()) {
    return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
  }
  if (number.is_number_integer()) {
    const std::int64_t whole = number.get<std::int64_t>();
    return whole >= static_cast<std::int64_t>(Limits::min()) &&
           (whole < 0 || static_cast<std::uint64_t>(whole) <= static_cast<std::uint64_t>(Limits::max()));
  }
  if (number.is_number_float()) {
    const double real = number.get<double>();
    // 2^(digits) is exactly representable, unlike Limits::max() for 64 bits.
    const double end = std::ldexp(1.0, Limits::digits);
    return std::isfinite(real) && real == std::trunc(real) && real >= static_cast<double>(Limits::min()) && real < end;
  }
  return true;  // not a number: get_to names the wrong type
}

template <typename Value>
void Read(const nlohmann::ordered_json& json, const char* name, Value& value) {
  const auto found = json.find(name);
  if (found == json.end() || found->is_null()) return;
  if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool>) {
    if (!FitsInteger<Value>(*found)) {
      throw JsonRecordError(std::string("field \"") + name + "\": " + found->dump() +
                            " is not a whole number in range");
    }
  }
  try {
    found->get_to(value);
  } catch (const std::exception& error) {
    throw JsonRecordError(std::string("field \"") + name + "\": " + error.what());
  }
}

template <typename Value>
void Read(const nlohmann::ordered_json& json, const char* name, std::optional<Value>& value) {
  if (const auto found = json.find(name); found == json.end() || found->is_null()) return;
  Value present{};
  Read(json, name, present);
  value = std::move(present);
}

}  // namespace json_fields
}  // namespace glimbo

#define GLIMBO_JSON_WRITE_FIELD(field) glimbo::json_fields::Write(glimboJson, #field, glimboRecord.field);
#define GLIMBO_JSON_READ_FIELD(field) glimbo::json_fields::Read(glimboJson, #field, glimboRecord.field);

// Defines to_json and from_json for the record, once, in a source file in the record's namespace.
#define GLIMBO_JSON_RECORD(Type, ...)                                                             \
  [[maybe_unused]] void to_json(nlohmann::ordered_json& glimboJson, const Type& glimboRecord) {   \
    glimboJson = nlohmann::ordered_json::object();                                                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GLIMBO_JSON_WRITE_FIELD, __VA_ARGS__))               \
  }                                                                                               \
  [[maybe_unused]] void from_json(const nlohmann::ordered_json& glimboJson, Type& glimboRecord) { \
    glimbo::json_fields::RequireObject(glimboJson, #Type);                                        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GLIMBO_JSON_READ_FIELD, __VA_ARGS__))                \
  }

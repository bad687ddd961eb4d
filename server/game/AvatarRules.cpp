/*
 * Turns avatar text from a client into one canonical JSON string, or into nothing at the first
 * rule it breaks. NormalizeAvatar bounds and parses the text, checks the top-level fields, then
 * sorts the listed parts into one slot for each entry of kParts. The output is built afresh from
 * the checked values, so two texts that differ only in layout, field order or part order give the
 * same string.
 */
#include "server/game/AvatarRules.h"

#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "common/wire/AvatarParts.h"
#include "server/game/InputChecks.h"
#include "server/http/JsonNesting.h"

namespace glimbo::service {
namespace {

// An avatar is an object holding a list of part objects.
constexpr int kDeepestAvatar = 3;

using wire::avatar::kParts;

// The value must be the kind's prefix followed by a number from 1 to kind.count. With the prefix
// "Kit_" and a count of 12, "Kit_12" passes while "Kit_0" and "Kit_13" fail.
bool IsKnownValue(const wire::avatar::Part& kind, const std::string& value) {
  const std::string prefix = kind.prefix;
  if (value.rfind(prefix, 0) != 0) return false;
  const auto number = ParseInteger(std::string_view(value).substr(prefix.size()));
  // "Kit_07" is not a picture name: the number must be written as the game writes it.
  return number && *number >= 1 && *number <= kind.count && std::to_string(*number) == value.substr(prefix.size());
}

std::optional<std::string> NormalizedColour(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  std::string colour = value.get<std::string>();
  if (colour.size() != 7 || colour[0] != '#') return std::nullopt;
  for (std::size_t i = 1; i < colour.size(); ++i) {
    // The cast matters: a negative char passed to isxdigit or toupper is undefined behaviour.
    if (!std::isxdigit(static_cast<unsigned char>(colour[i]))) return std::nullopt;
    colour[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(colour[i])));
  }
  return colour;
}

// A missing or null text field reads as "", as the game writes it.
std::optional<std::string> OptionalText(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return std::string();
  if (!found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::optional<std::string> NormalizeAvatar(std::string_view text) {
  // Size and depth are checked on the raw text, before the parser builds anything from it.
  if (text.size() > kLargestAvatar || !JsonNestingWithin(text, kDeepestAvatar)) return std::nullopt;
  // With exceptions turned off, malformed JSON gives a discarded value instead of a throw.
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  // A missing version reads as null, which differs from the expected text and so is refused too.
  if (parsed.value("version", nlohmann::json()) != "AvatarV1") return std::nullopt;
  const auto colour = NormalizedColour(parsed.value("backgroundColor", nlohmann::json()));
  const auto extras = OptionalText(parsed, "extras");
  const auto data = parsed.find("data");
  if (!colour || !extras || data == parsed.end() || !data->is_array()) return std::nullopt;

  // The slot index is the position in kParts, which fixes the output order whatever order the
  // parts arrive in.
  std::array<std::optional<nlohmann::ordered_json>, kParts.size()> parts;
  for (const auto& property : *data) {
    if (!property.is_object()) return std::nullopt;
    const auto key = property.find("key");
    const auto value = property.find("value");
    if (key == property.end() || !key->is_string() || value == property.end() || !value->is_string()) {
      return std::nullopt;
    }
    const auto colourText = OptionalText(property, "color");
    const auto extrasText = OptionalText(property, "extras");
    if (!colourText || !extrasText) return std::nullopt;
    std::size_t kind = 0;
    while (kind < kParts.size() && *key != kParts[kind].key) ++kind;
    // The bound is tested first because it guards both lookups after it. A slot already filled
    // means the key came twice, which refuses the whole avatar.
    if (kind == kParts.size() || parts[kind] || !IsKnownValue(kParts[kind], value->get<std::string>())) {
      return std::nullopt;
    }
    // ordered_json keeps insertion order, where plain json would sort the keys by name.
    nlohmann::ordered_json part;
    part["key"] = *key;
    part["value"] = *value;
    part["color"] = *colourText;
    part["extras"] = *extrasText;
    parts[kind] = std::move(part);
  }
  nlohmann::ordered_json avatar;
  avatar["version"] = "AvatarV1";
  avatar["extras"] = *extras;
  avatar["backgroundColor"] = *colour;
  avatar["data"] = nlohmann::ordered_json::array();
  for (auto& part : parts) {
    if (!part) return std::nullopt;  // every part must be there, or the picture would be incomplete
    avatar["data"].push_back(std::move(*part));
  }
  return avatar.dump();
}

}  // namespace glimbo::service

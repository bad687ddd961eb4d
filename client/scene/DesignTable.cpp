/*
 * The constructor parses the file once, and Get passes the entry under a key to the Convert that
 * fits the wanted type. Convert throws short messages; Get and Clip catch them and add the file
 * and the full key. Nested tables share the parsed JSON and carry their place in it, so an error
 * deep inside can still be located.
 */
#include "client/scene/DesignTable.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "common/json/JsonRecord.h"
#include "engine/ui/AnimationClipJson.h"

namespace glimbo {
namespace {

// A value that is not a text throws in get, and a text that FromHex does not accept throws here.
Color ColorOf(const nlohmann::ordered_json& json) {
  const auto color = Color::FromHex(json.get<std::string>());
  if (!color) throw std::invalid_argument("not a colour");
  return *color;
}

}  // namespace

// The extension is added here, so `file` comes without it.
DesignTable::DesignTable(const std::string& file) : file_(file) {
  const auto text = Resources::ReadText(file, {".json"});
  if (!text) throw std::runtime_error("design values not found: " + file + ".json");
  try {
    json_ = std::make_shared<const nlohmann::ordered_json>(ParseJsonText(*text));
  } catch (const std::exception& error) {
    throw std::runtime_error("design values " + file + " cannot be read: " + error.what());
  }
  // Checked after the try block, since a throw inside it would be caught and reported as a file
  // that cannot be read.
  if (!json_->is_object()) throw std::runtime_error("design values " + file + " are not a table of named values");
}

DesignTable::DesignTable(std::shared_ptr<const nlohmann::ordered_json> json, std::string file, std::string place)
    : json_(std::move(json)), file_(std::move(file)), place_(std::move(place)) {}

// The key `width` in a table placed at `cards[0]` becomes `cards[0].width`; in the top table
// place_ is empty and the key stands alone.
std::string DesignTable::Named(const std::string& key) const { return place_.empty() ? key : place_ + "." + key; }

// The general case leaves the conversion to the JSON library, which throws on a value of the wrong
// kind. Numbers are converted to the wanted type, so 2.7 read as an int gives 2.
template <typename T>
T DesignTable::Convert(const nlohmann::ordered_json& json, const std::string&) const {
  return json.get<T>();
}

template <>
Vec2 DesignTable::Convert<Vec2>(const nlohmann::ordered_json& json, const std::string&) const {
  // Lists of one or three entries are refused rather than padded or cut.
  if (!json.is_array() || json.size() != 2) throw std::invalid_argument("not a size [width, height]");
  return {json[0].get<float>(), json[1].get<float>()};
}

template <>
Color DesignTable::Convert<Color>(const nlohmann::ordered_json& json, const std::string&) const {
  return ColorOf(json);
}

template <>
std::vector<Color> DesignTable::Convert<std::vector<Color>>(const nlohmann::ordered_json& json,
                                                            const std::string&) const {
  // An empty list gives an empty vector. One bad entry fails the whole list, and the error names
  // the list's key without the entry's index.
  if (!json.is_array()) throw std::invalid_argument("not a list");
  std::vector<Color> colors;
  for (const auto& entry : json) colors.push_back(ColorOf(entry));
  return colors;
}

// A nested table shares the file's JSON rather than copying its part.
template <>
DesignTable DesignTable::Convert<DesignTable>(const nlohmann::ordered_json& json, const std::string& key) const {
  if (!json.is_object()) throw std::invalid_argument("not a table of named values");
  // This shared_ptr constructor points at `json` but shares ownership of the whole document, so a
  // nested table stays valid after its parent is gone. It requires `json` to be a part of that
  // document.
  return DesignTable(std::shared_ptr<const nlohmann::ordered_json>(json_, &json), file_, Named(key));
}

template <>
std::vector<DesignTable> DesignTable::Convert<std::vector<DesignTable>>(const nlohmann::ordered_json& json,
                                                                        const std::string& key) const {
  if (!json.is_array()) throw std::invalid_argument("not a list");
  std::vector<DesignTable> tables;
  for (size_t i = 0; i < json.size(); ++i) {
    // The index becomes part of the place, so errors about the second entry of `cards` start with
    // `cards[1]`.
    tables.push_back(Convert<DesignTable>(json[i], key + "[" + std::to_string(i) + "]"));
  }
  return tables;
}

// There is no default: a missing key throws in at() and is reported like a bad value. The body is
// in this file, so a type without an instantiation below compiles in other files but does not
// link.
template <typename T>
T DesignTable::Get(const std::string& key) const {
  try {
    return Convert<T>(json_->at(key), key);
  } catch (const std::exception& error) {
    throw std::runtime_error("design value " + Named(key) + " of " + file_ + ": " + error.what());
  }
}

// Clips are built by AnimationClipFromJson instead of Convert, with the lookup inside the try so
// that a missing clip also gets its place and file named.
ClipRef DesignTable::Clip(const std::string& key) const {
  try {
    return AnimationClipFromJson(json_->at(key));
  } catch (const std::exception& error) {
    throw std::runtime_error("clip " + Named(key) + " of " + file_ + ": " + error.what());
  }
}

// The kinds of value the screens read.
template float DesignTable::Get<float>(const std::string&) const;
template int DesignTable::Get<int>(const std::string&) const;
template bool DesignTable::Get<bool>(const std::string&) const;
template std::string DesignTable::Get<std::string>(const std::string&) const;
template std::vector<int> DesignTable::Get<std::vector<int>>(const std::string&) const;
template std::vector<std::string> DesignTable::Get<std::vector<std::string>>(const std::string&) const;
template std::vector<std::vector<std::vector<float>>> DesignTable::Get<std::vector<std::vector<std::vector<float>>>>(
    const std::string&) const;
template Vec2 DesignTable::Get<Vec2>(const std::string&) const;
template Color DesignTable::Get<Color>(const std::string&) const;
template std::vector<Color> DesignTable::Get<std::vector<Color>>(const std::string&) const;
template DesignTable DesignTable::Get<DesignTable>(const std::string&) const;
template std::vector<DesignTable> DesignTable::Get<std::vector<DesignTable>>(const std::string&) const;

}  // namespace glimbo

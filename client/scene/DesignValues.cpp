/*
 * Read parses a JSON resource into a DesignValues; Get and Clip look up a key in it and turn any
 * standard exception into a runtime_error with the key and file. A DesignValues holds JSON only
 * and does not know its origin, so callers pass the file name along with each request.
 */
#include "client/scene/DesignValues.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/json/JsonRecord.h"

#include "engine/core/Resources.h"
#include "engine/ui/AnimationClipJson.h"

namespace glimbo {
namespace {

// For std::array<float, 2> the library reads two entries by index, so a shorter list throws and
// further entries are ignored.
template <typename T>
T Convert(const nlohmann::ordered_json& json) {
  return json.get<T>();
}

template <>
DesignValues Convert<DesignValues>(const nlohmann::ordered_json& json) {
  // Copies this part of the document, so the nested values stay valid without their parent. The
  // kind is not checked here: if the entry is not an object, the first lookup in it throws.
  return DesignValues(std::make_shared<const nlohmann::ordered_json>(json));
}

template <>
std::vector<DesignValues> Convert<std::vector<DesignValues>>(const nlohmann::ordered_json& json) {
  // Needed because looping over a JSON object would visit its values and build a list from them.
  if (!json.is_array()) throw std::invalid_argument("not a list");
  std::vector<DesignValues> list;
  for (const auto& entry : json) list.push_back(Convert<DesignValues>(entry));
  return list;
}

}  // namespace

// Takes the path without its extension and gives a missing resource a different message from one
// that does not parse.
DesignValues DesignValues::Read(const std::string& resourcePath) {
  const auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) throw std::runtime_error("design values not found: " + resourcePath + ".json");
  try {
    return DesignValues(std::make_shared<const nlohmann::ordered_json>(ParseJsonText(*text)));
  } catch (const std::exception& error) {
    throw std::runtime_error("design values " + resourcePath + " cannot be read: " + error.what());
  }
}

// `file` is used for the message only, so it must be the name the values were read from. For
// nested values the message has the last key alone, without the path to it. A type that is not
// instantiated below does not link from other files.
template <typename T>
T DesignValues::Get(const DesignValues& values, const std::string& key, const std::string& file) {
  try {
    return Convert<T>(values.Json().at(key));
  } catch (const std::exception& error) {
    throw std::runtime_error("design value " + key + " of " + file + ": " + error.what());
  }
}

// The lookup is inside the try, so a missing clip and a malformed one are reported in the same
// form.
ClipRef DesignValues::Clip(const DesignValues& values, const std::string& key, const std::string& file) {
  try {
    return AnimationClipFromJson(values.Json().at(key));
  } catch (const std::exception& error) {
    throw std::runtime_error("clip " + key + " of " + file + ": " + error.what());
  }
}

// The kinds of value the screens read.
template float DesignValues::Get<float>(const DesignValues&, const std::string&, const std::string&);
template int DesignValues::Get<int>(const DesignValues&, const std::string&, const std::string&);
template bool DesignValues::Get<bool>(const DesignValues&, const std::string&, const std::string&);
template std::string DesignValues::Get<std::string>(const DesignValues&, const std::string&, const std::string&);
template std::vector<float> DesignValues::Get<std::vector<float>>(const DesignValues&, const std::string&,
                                                                  const std::string&);
template std::vector<int> DesignValues::Get<std::vector<int>>(const DesignValues&, const std::string&, const std::string&);
template std::vector<std::string> DesignValues::Get<std::vector<std::string>>(const DesignValues&, const std::string&,
                                                                              const std::string&);
template std::array<float, 2> DesignValues::Get<std::array<float, 2>>(const DesignValues&, const std::string&,
                                                                      const std::string&);
template std::vector<std::vector<std::vector<float>>> DesignValues::Get<std::vector<std::vector<std::vector<float>>>>(
    const DesignValues&, const std::string&, const std::string&);
// This and the next one use the specializations of Convert, which must be declared before these
// lines instantiate them.
template DesignValues DesignValues::Get<DesignValues>(const DesignValues&, const std::string&, const std::string&);
template std::vector<DesignValues> DesignValues::Get<std::vector<DesignValues>>(const DesignValues&, const std::string&,
                                                                                const std::string&);

}  // namespace glimbo

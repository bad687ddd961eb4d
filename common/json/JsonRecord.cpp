/*
 * Turns JSON values into text and text into JSON values.
 */
#include "common/json/JsonRecord.h"

namespace glimbo {

std::string ToCompactJsonText(const nlohmann::ordered_json& json) {
  // Indent -1 means no line breaks, and false leaves non-ASCII characters unescaped.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json ParseJsonText(std::string_view text) { return nlohmann::ordered_json::parse(text); }

}  // namespace glimbo

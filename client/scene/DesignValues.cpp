#include "client/scene/DesignValues.h"

#include "engine/core/Resources.h"
#include "engine/ui/AnimationClipJson.h"

namespace glimbo {

nlohmann::ordered_json DesignValues::Read(const std::string& resourcePath) {
  const auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) throw std::runtime_error("design values not found: " + resourcePath + ".json");
  try {
    return nlohmann::ordered_json::parse(*text);
  } catch (const std::exception& error) {
    throw std::runtime_error("design values " + resourcePath + " cannot be read: " + error.what());
  }
}

ClipRef DesignValues::Clip(const nlohmann::ordered_json& values, const std::string& key, const std::string& file) {
  try {
    return AnimationClipFromJson(values.at(key));
  } catch (const std::exception& error) {
    throw std::runtime_error("clip " + key + " of " + file + ": " + error.what());
  }
}

}  // namespace glimbo

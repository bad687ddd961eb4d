/*
 * Builds a clip from JSON in one pass, turning property and easing names into enum values through
 * lookup tables. Bad input leaves as std::invalid_argument: the name lookups throw it themselves,
 * and the JSON library's exceptions are converted to it. The clip is filled while mutable, then
 * returned as a pointer to const.
 */
#include "engine/ui/AnimationClipJson.h"

#include <map>
#include <stdexcept>

namespace glimbo {
namespace {

AnimatedProperty PropertyNamed(const std::string& name) {
  static const std::map<std::string, AnimatedProperty> names = {
      {"OffsetX", AnimatedProperty::OffsetX},     {"OffsetY", AnimatedProperty::OffsetY},
      {"ScaleX", AnimatedProperty::ScaleX},       {"ScaleY", AnimatedProperty::ScaleY},
      {"Scale", AnimatedProperty::Scale},         {"RotationX", AnimatedProperty::RotationX},
      {"RotationY", AnimatedProperty::RotationY}, {"RotationZ", AnimatedProperty::RotationZ},
      {"Opacity", AnimatedProperty::Opacity}};
  const auto found = names.find(name);
  if (found == names.end()) throw std::invalid_argument("unknown animated property \"" + name + "\"");
  return found->second;
}

Easing EasingNamed(const std::string& name) {
  static const std::map<std::string, Easing> names = {{"Linear", Easing::Linear},
                                                      {"EaseIn", Easing::EaseIn},
                                                      {"EaseOut", Easing::EaseOut},
                                                      {"EaseInOut", Easing::EaseInOut},
                                                      {"Step", Easing::Step}};
  const auto found = names.find(name);
  if (found == names.end()) throw std::invalid_argument("unknown easing \"" + name + "\"");
  return found->second;
}

}  // namespace

ClipRef AnimationClipFromJson(const nlohmann::ordered_json& json) {
  try {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = json.value("name", "");
    // Unlike the name, the length is required: at() throws when it is missing.
    clip->length = json.at("length").get<float>();
    for (const auto& trackJson : json.at("tracks")) {
      AnimationTrack track{
          PropertyNamed(trackJson.at("property").get<std::string>()), {}, trackJson.value("target", "")};
      for (const auto& key : trackJson.at("keys")) {
        // A key is [time, value] with an optional easing name third. Keys stay in the order
        // written, and Sample relies on that being time order.
        Keyframe frame{key.at(0).get<float>(), key.at(1).get<float>()};
        if (key.size() > 2) frame.easing = EasingNamed(key.at(2).get<std::string>());
        track.keys.push_back(frame);
      }
      clip->tracks.push_back(std::move(track));
    }
    return clip;
  } catch (const nlohmann::json::exception& error) {
    // Only JSON errors get this prefix; the name lookups' invalid_argument is no JSON exception
    // and passes through unchanged.
    throw std::invalid_argument(std::string("animation clip: ") + error.what());
  }
}

}  // namespace glimbo

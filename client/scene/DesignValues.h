#pragma once
// The designer-set values of the screens (sizes, intervals, clips), read from JSON resources
// under content/ui. They ship with the game, so a missing or broken file stops the start with
// a clear message rather than running with made-up values.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/AnimationClip.h"

namespace glimbo {

class DesignValues {
 public:
  // The whole JSON of a resource such as "ui/board"; throws std::runtime_error.
  static nlohmann::ordered_json Read(const std::string& resourcePath);
  // One value by key; throws std::runtime_error naming the file and the key.
  template <typename T>
  static T Get(const nlohmann::ordered_json& values, const std::string& key, const std::string& file) {
    try {
      return values.at(key).get<T>();
    } catch (const std::exception& error) {
      throw std::runtime_error("design value " + key + " of " + file + ": " + error.what());
    }
  }
  static ClipRef Clip(const nlohmann::ordered_json& values, const std::string& key, const std::string& file);
};

}  // namespace glimbo

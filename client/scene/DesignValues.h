#pragma once
// The designer-set values of the screens (sizes, intervals, clips), read from JSON resources
// under content/ui. They ship with the game, so a missing or broken file stops the start with
// a clear message rather than running with made-up values.
//
//   const auto values = DesignValues::Read("ui/board");
//   const float size = DesignValues::Get<float>(values, "maxCellSize", "ui/board");
//
// Values are numbers, texts, lists of them, nested objects (Get<DesignValues>) and lists of
// objects (Get<std::vector<DesignValues>>). The JSON itself stays inside this class, so the
// screens that read values need not compile a JSON library.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/AnimationClip.h"

namespace glimbo {

class DesignValues {
 public:
  // The values of a resource such as "ui/board"; throws std::runtime_error.
  static DesignValues Read(const std::string& resourcePath);
  // One value by key; throws std::runtime_error naming the file and the key.
  template <typename T>
  static T Get(const DesignValues& values, const std::string& key, const std::string& file);
  static ClipRef Clip(const DesignValues& values, const std::string& key, const std::string& file);

  const nlohmann::ordered_json& Json() const { return *json_; }
  explicit DesignValues(std::shared_ptr<const nlohmann::ordered_json> json) : json_(std::move(json)) {}

 private:
  std::shared_ptr<const nlohmann::ordered_json> json_;
};

}  // namespace glimbo

#pragma once
// The designer-set values of one screen (sizes, intervals, colours, clips), read from a JSON
// resource under content/ such as content/ui/board.json. They ship with the game, so a missing
// or broken file stops the start with a clear message rather than running with made-up values;
// every error names the file and the key.
//
//   const DesignTable board("ui/board");
//   const float size = board.Get<float>("maxCellSize");
//
// Values are numbers, texts, sizes ([width, height] as Vec2), colours ("#RRGGBB"), lists of
// them, and nested tables (Get<DesignTable>, Get<std::vector<DesignTable>>) that know where in
// the file they sit ("languages[1].label of ui/language"). The JSON itself stays inside this
// class, so the screens that read values need not compile a JSON library.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/AnimationClip.h"

namespace glimbo {

class DesignTable {
 public:
  // Reads the resource; throws std::runtime_error when it is missing or not JSON.
  explicit DesignTable(const std::string& file);

  // One value by key; throws std::runtime_error naming the file and the key.
  template <typename T>
  T Get(const std::string& key) const;
  ClipRef Clip(const std::string& key) const;

  const std::string& File() const { return file_; }

 private:
  DesignTable(std::shared_ptr<const nlohmann::ordered_json> json, std::string file, std::string place);
  // The key as errors name it: with the place of a nested table in front.
  std::string Named(const std::string& key) const;
  template <typename T>
  T Convert(const nlohmann::ordered_json& json, const std::string& key) const;

  std::shared_ptr<const nlohmann::ordered_json> json_;
  std::string file_;
  std::string place_;
};

}  // namespace glimbo

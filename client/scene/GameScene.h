#pragma once
// Builds the one scene of the game: the managers and every screen, wired together, with the
// designer-set values read from content/.
#include <filesystem>

namespace glimbo {

class SceneObject;

class GameScene {
 public:
  // Throws std::runtime_error when shipped content is missing or malformed.
  static void Build(SceneObject& root, const std::filesystem::path& contentRoot);
};

}  // namespace glimbo

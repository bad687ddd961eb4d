#pragma once
// Builds the level menu: a card per word length showing its progress, what unlocks it, or
// that the language has no words of that length.
namespace glimbo {

class SceneObject;
class SingleplayerMenuManager;

class LevelMenuView {
 public:
  static SingleplayerMenuManager& Build(SceneObject& root);
};

}  // namespace glimbo

#pragma once
// Builds the main menu: the language and share buttons, the jumping logo, the daily challenge
// card, and the buttons to the game modes and out of the game.
namespace glimbo {

class MainMenuManager;
class SceneObject;

class MainMenuView {
 public:
  // Built hidden; the start of the game shows it.
  static MainMenuManager& Build(SceneObject& root, SceneObject& gameScreen);
};

}  // namespace glimbo

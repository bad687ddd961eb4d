#pragma once
// Builds the play screen: the top bar (back, the running game's label, help, theme), the
// board, the keyboard and the in-game message over the board.
#include <string>

#include "engine/core/Math.h"

namespace glimbo {

class GameContainerManager;
class GameTopBarManager;
class InGameMessageManager;
class KeyboardManager;
class MatchOpeningManager;
class MainMenuManager;
class SceneObject;
struct BoardParts;

struct GameScreenParts {
  GameContainerManager* container;
  GameTopBarManager* topBar;
  InGameMessageManager* message;
  KeyboardManager* keyboard;
  MatchOpeningManager* opening;
};

class GameScreenView {
 public:
  // The screen is built hidden; the back button returns to the main menu.
  static GameScreenParts Build(SceneObject& root, SceneObject& managers, BoardParts& board);
  // A short message that comes up at a point of its parent and goes away by itself.
  static InGameMessageManager& BuildMessage(SceneObject& parent, const std::string& name, Vec2 anchor, float offset);
};

}  // namespace glimbo

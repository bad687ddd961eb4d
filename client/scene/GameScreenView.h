#pragma once
// Builds the play screen: the top bar (back, the running game's label, help, theme), the
// board, the keyboard and the in-game message over the board.
namespace glimbo {

class GameContainerManager;
class GameTopBarManager;
class InGameMessageManager;
class KeyboardManager;
class MainMenuManager;
class SceneObject;
struct BoardParts;

struct GameScreenParts {
  GameContainerManager* container;
  GameTopBarManager* topBar;
  InGameMessageManager* message;
  KeyboardManager* keyboard;
};

class GameScreenView {
 public:
  // The screen is built hidden; the back button returns to the main menu.
  static GameScreenParts Build(SceneObject& root, SceneObject& managers, BoardParts& board);
};

}  // namespace glimbo

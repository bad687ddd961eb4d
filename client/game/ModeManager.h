#pragma once
// The base of the game modes (singleplayer and multiplayer) and the class-wide state of the
// game that runs now or ran last.
#include <functional>
#include <optional>
#include <string>

#include "client/service/GameResult.h"
#include "client/words/LevelSaveData.h"
#include "engine/core/Component.h"

namespace glimbo {

class WordManager;

class ModeManager : public Component {
 public:
  // The mode of the last started game; never cleared.
  static inline ModeManager* Current = nullptr;
  static inline GameResult CurrentResult = GameResult::Win;
  static inline GameResultReason ResultReason = GameResultReason::OutOfTime;
  static inline std::optional<std::string> CorrectAnswer;

  // Shows the keyboard of `language` (by default the selected one), sets the board up
  // (replaying saved guesses) and fills the top bar.
  virtual void StartGame(int wordLength, const std::optional<LevelSaveData>& saveData,
                         const std::optional<std::string>& language = std::nullopt);
  virtual void GameWon();
  virtual void GameLost();
  virtual void GameDraw();
  // The board hands over a completely filled row on Enter.
  virtual void WordSubmitted(WordManager& wordManager) = 0;
  // Whether the board passes key presses to its active row now (a match waits for the
  // service's answer to a guess).
  virtual bool AcceptsBoardInput() const { return true; }
  // Whether a guess is with the game service now (the Enter key shows its waiting icon).
  virtual bool IsWaitingForService() const { return false; }

 protected:
  // Stores the outcome at once. The player sees it when the board has come to rest (the last
  // tile turned, a short pause): then `sound` plays, the result panel opens, and `afterPanel`
  // runs. A player who leaves the game before that sees none of it.
  void FinishGame(GameResult result, const std::string& sound = "", std::function<void()> afterPanel = {});
};

}  // namespace glimbo

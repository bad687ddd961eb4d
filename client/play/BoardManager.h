#pragma once
// The local player's board: six rows of letter cells, of which as many are in use as the
// answer has letters. It lays the grid out to fit its area every frame, builds the board up
// with a staggered appear animation at the start of a game, replays a saved game's guesses,
// and passes key presses to the row that takes input. A game's end is shown only once the
// board has come to rest: every tile turned, and a short pause after.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/play/KeyType.h"
#include "client/words/LevelSaveData.h"
#include "engine/core/Component.h"

namespace glimbo {

class GridLayoutGroup;
class RectTransform;
class WordManager;

class BoardManager : public Component {
 public:
  static inline BoardManager* Instance = nullptr;

  bool isBoardReady = false;
  WordManager* activeWordManager = nullptr;
  std::vector<WordManager*> wordManagers;
  float maxCellSize = 100;
  float maxCellSpace = 20;
  float cellSpaceRate = 0;
  float cellSizeRate = 0;
  int wordLength = 5;
  // Seconds between the last tile of a finished game turning and the result panel;
  // designer-set.
  float resultPause = 0.4f;

  void SetUpBoard(int length, const std::optional<LevelSaveData>& saveData);
  void KeyPressed(KeyType keyType, const std::string& letter);
  void GoToNextWord();
  int ActiveRowIndex() const;
  // Runs `then` once no row is revealing any more and `resultPause` has passed; never when the
  // board is hidden first (the player left the game) or set up for the next game first (a
  // rematch begun at once). A hidden board runs it at once.
  void WhenSettled(std::function<void()> then);

 protected:
  void Update() override;

 private:
  Routine SetUpRoutine(std::optional<LevelSaveData> saveData);
  Routine SettleRoutine(std::function<void()> then);
  bool AnyRowRevealing() const;

  GridLayoutGroup* gridLayoutGroup = nullptr;
  // What waits for this game's board to settle.
  std::vector<RoutineHandle> settling_;
};

}  // namespace glimbo

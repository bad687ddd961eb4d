#pragma once
// The local player's board: six rows of letter cells, of which as many are in use as the
// answer has letters. It lays the grid out to fit its area every frame, builds the board up
// with a staggered appear animation at the start of a game, replays a saved game's guesses,
// and passes key presses to the row that takes input.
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

  void SetUpBoard(int length, const std::optional<LevelSaveData>& saveData);
  void KeyPressed(KeyType keyType, const std::string& letter);
  void GoToNextWord();
  int ActiveRowIndex() const;

 protected:
  void Update() override;

 private:
  Routine SetUpRoutine(std::optional<LevelSaveData> saveData);

  GridLayoutGroup* gridLayoutGroup = nullptr;
};

}  // namespace glimbo

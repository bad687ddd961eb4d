/*
 * Fits the letter grid to its area and carries a game's rows from set-up to the last guess.
 * SetUpBoard drops what waited on the previous game, empties the rows and starts SetUpRoutine,
 * which staggers the appear animations, activates the first row and replays saved guesses.
 * KeyPressed then feeds live keys to activeWordManager, which GoToNextWord moves down a row, or to
 * null after the last. SettleRoutine holds back end-of-game work until the reveals are over.
 */
#include "client/play/BoardManager.h"

#include <algorithm>

#include "client/game/InGameMessageManager.h"
#include "client/game/ModeManager.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/play/LetterBox.h"
#include "client/play/LetterBoxReferences.h"
#include "client/play/WordManager.h"
#include "common/Utf16.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace glimbo {

void BoardManager::Update() {
  if (gridLayoutGroup == nullptr && Object().ChildCount() > 0) {
    gridLayoutGroup = Object().Child(0).GetComponent<GridLayoutGroup>();
  }
  if (gridLayoutGroup == nullptr || wordManagers.empty() || wordLength <= 0) return;
  if (gridLayoutGroup->constraintCount() != wordLength) gridLayoutGroup->SetConstraintCount(wordLength);

  const float width = Rect().Width();
  const float height = Rect().Height();
  const float rows = static_cast<float>(wordManagers.size());
  const float columns = static_cast<float>(wordLength);
  // The rates split the room per row or column into tile and gap. With the default 100 and 20, six
  // rows in a height of 600 get 100 each: a cell of 83.3 and a gap of 16.7, unless the width is
  // tighter. The same limit wins in both minimums, so tile and gap keep their proportion when they
  // shrink.
  cellSpaceRate = maxCellSpace / (maxCellSize + maxCellSpace);
  cellSizeRate = maxCellSize / (maxCellSize + maxCellSpace);
  const float cell = std::min({maxCellSize, height / rows * cellSizeRate, width / columns * cellSizeRate});
  const float gap = std::min({maxCellSpace, height / rows * cellSpaceRate, width / columns * cellSpaceRate});
  if (gridLayoutGroup->cellSize().x != cell) gridLayoutGroup->SetCellSize({cell, cell});
  if (gridLayoutGroup->spacing().x != gap) gridLayoutGroup->SetSpacing({gap, gap});

  const float scale = cell / maxCellSize;
  for (WordManager* row : wordManagers) {
    for (LetterBox* box : row->letterBoxes) box->SetScaleOfFrontAndBack(scale);
  }
}

void BoardManager::SetUpBoard(int length, const std::optional<LevelSaveData>& saveData) {
  wordLength = length;
  if (SceneObject* parent = Object().Parent(); parent != nullptr && !parent->IsShown()) parent->Show();
  Object().Show();
  isBoardReady = false;
  // Nothing of the last game lingers on the new board, nor waits to end it once more.
  InGameMessageManager::Instance->HideMessage();
  for (RoutineHandle& waiting : settling_) StopRoutine(waiting);
  settling_.clear();
  for (WordManager* row : wordManagers) {
    row->SettleCells();
    row->SetWordLength(length);
    row->SetVisibilityOfLetters(false);
    row->ClearResult();
  }
  StartRoutine(SetUpRoutine(saveData));
}

// Takes the save by value: the coroutine outlives the call that starts it, and a reference could
// dangle across the waits.
Routine BoardManager::SetUpRoutine(std::optional<LevelSaveData> saveData) {
  const float interval = LetterBoxReferences::Instance->appearAnimationRowInterval;
  for (WordManager* row : wordManagers) {
    row->StartRoutine(row->GameStart());
    co_await WaitSeconds(interval);
  }
  activeWordManager = wordManagers.empty() ? nullptr : wordManagers.front();
  if (saveData) {
    // Types straight into the row, since KeyPressed refuses keys until isBoardReady is set. The
    // active row is read again for each guess because GoToNextWord may have moved or cleared it.
    for (const std::string& guess : saveData->guesses) {
      if (activeWordManager == nullptr) break;
      for (const std::string& letter : Utf16Letters(guess)) activeWordManager->KeyboardType(KeyType::Letter, letter);
      activeWordManager->KeyboardType(KeyType::Enter, "");
    }
  }
  // Set last: a key let through during the appear animation could still reach the row left active
  // by the previous game.
  isBoardReady = true;
}

bool BoardManager::AnyRowRevealing() const {
  return std::any_of(wordManagers.begin(), wordManagers.end(),
                     [](const WordManager* row) { return row->IsRevealing(); });
}

void BoardManager::WhenSettled(std::function<void()> then) {
  if (!IsShownInHierarchy()) {
    then();
    return;
  }
  settling_.push_back(StartRoutine(SettleRoutine(std::move(then))));
}

// The rows are not checked again during the pause. The finished handle stays in settling_ until
// the next SetUpBoard.
Routine BoardManager::SettleRoutine(std::function<void()> then) {
  co_await WaitUntil([this] { return !AnyRowRevealing(); });
  co_await WaitSeconds(resultPause);
  then();
}

void BoardManager::KeyPressed(KeyType keyType, const std::string& letter) {
  if (!isBoardReady || activeWordManager == nullptr || ModeManager::Current == nullptr) return;
  if (!ModeManager::Current->AcceptsBoardInput()) return;
  activeWordManager->KeyboardType(keyType, letter);
}

int BoardManager::ActiveRowIndex() const {
  const auto found = std::find(wordManagers.begin(), wordManagers.end(), activeWordManager);
  return found == wordManagers.end() ? -1 : static_cast<int>(found - wordManagers.begin());
}

void BoardManager::GoToNextWord() {
  const int index = ActiveRowIndex();
  if (index < 0) return;
  // With six rows, index 5 is the last. The active row is cleared before GameLost, so KeyPressed
  // already ignores keys by then; in other modes running out of rows only ends the typing here.
  if (index == static_cast<int>(wordManagers.size()) - 1) {
    activeWordManager = nullptr;
    if (ModeManager::Current == SingleplayerModeManager::Instance) ModeManager::Current->GameLost();
    return;
  }
  activeWordManager = wordManagers[index + 1];
}

}  // namespace glimbo

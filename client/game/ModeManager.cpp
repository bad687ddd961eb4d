/*
 * Starts a game by making this mode current and setting up keyboard, board and top bar, and ends
 * one by storing the result at once while sound and panel wait for the board.
 */
#include "client/game/ModeManager.h"

#include "client/persistence/PrefsManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyboardManager.h"
#include "client/presentation/GameTopBarManager.h"
#include "client/game/WinPanelManager.h"
#include "client/ui/SoundManager.h"

namespace glimbo {

void ModeManager::StartGame(int wordLength, const std::optional<LevelSaveData>& saveData,
                            const std::optional<std::string>& language) {
  // Set first, so code run by the steps below already finds this mode in Current.
  Current = this;
  KeyboardManager::Instance->ActivateKeyboard(language.value_or(PrefsManager::GetSelectedLanguage()), true);
  BoardManager::Instance->SetUpBoard(wordLength, saveData);
  GameTopBarManager::Instance->SetUpTopBar();
}

void ModeManager::GameWon() { FinishGame(GameResult::Win); }
void ModeManager::GameLost() { FinishGame(GameResult::Lose); }
void ModeManager::GameDraw() { FinishGame(GameResult::Draw); }

void ModeManager::FinishGame(GameResult result, const std::string& sound, std::function<void()> afterPanel) {
  CurrentResult = result;
  // The callback can outlive this call, so it holds copies of its arguments. ResultReason is
  // static and is read only when the callback runs.
  BoardManager::Instance->WhenSettled([result, sound, afterPanel = std::move(afterPanel)] {
    if (!sound.empty()) SoundManager::Instance->Play(sound);
    WinPanelManager::Instance->OpenPanel(result, ResultReason);
    if (afterPanel) afterPanel();
  });
}

}  // namespace glimbo

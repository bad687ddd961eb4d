#pragma once
// Playing alone: the next level of a ladder, or the day's challenge. Every guess is marked on
// the device and saved at once, so a game left half-way resumes where it stopped; the end of
// a game records progress, the daily calendar and statistics, and analytics.
#include <optional>
#include <string>
#include <vector>

#include "client/game/ModeManager.h"
#include "client/words/WordSubmitResult.h"

namespace glimbo {

class SingleplayerModeManager : public ModeManager {
 public:
  static inline SingleplayerModeManager* Instance = nullptr;

  // The game that runs now or ran last.
  static inline std::string word;
  static inline int levelNo = -1;
  static inline bool isDailyChallenge = false;
  static inline int dayNo = -1;
  static inline int letterCount = 5;
  static inline std::string dailyChallengeDate;
  static inline LevelSaveData saveData;

  // -1 keeps the current word length (the result panel's continue and try again).
  void GetNextLevelAndStartGame(int count);
  void StartDailyChallenge();

  // The mode controller's start stays callable beside the private one below.
  using ModeManager::StartGame;
  void WordSubmitted(WordManager& wordManager) override;
  void GameWon() override;
  void GameLost() override;

  // Whether the game on screen has taken a guess and is not over: its mode is settled, and
  // hard mode cannot be switched until it ends.
  bool IsGameInProgress() const;
  // Whether the running game is played in hard mode: as its first guess was, or before that
  // guess as the setting says.
  bool IsHardModeGame() const;

 private:
  void ShowLadderFinished();
  void StartGame(const std::string& answer, bool daily, int level, int day, const std::string& date);
  // The guesses of this game so far as the board marked them, lower-cased as compared.
  std::vector<WordSubmitResult> EarlierResults(const std::string& language) const;

  bool gameOver_ = false;
};

}  // namespace glimbo

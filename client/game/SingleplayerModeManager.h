#pragma once
// Playing alone: the next level of a ladder, the day's challenge, or the challenge of a day
// gone by from the calendar's archive. Every guess is marked on the device and saved at once,
// so a game left half-way resumes where it stopped; the end of a game records progress, the
// daily calendar and statistics, and analytics. An archive game is a daily challenge played
// late: it is shown as one, but it has a saved game of its own and its end only marks its day
// in the calendar as played late, never the streak or the statistics.
#include <optional>
#include <string>
#include <vector>

#include "client/game/ModeManager.h"
#include "client/words/WordSubmitResult.h"
#include "common/wire/ResponseData.h"

namespace glimbo {

class SingleplayerModeManager : public ModeManager {
 public:
  static inline SingleplayerModeManager* Instance = nullptr;

  // The game that runs now or ran last.
  static inline std::string word;
  static inline int levelNo = -1;
  static inline bool isDailyChallenge = false;
  // A daily challenge of a day gone by (isDailyChallenge is true too).
  static inline bool isArchiveGame = false;
  static inline int dayNo = -1;
  static inline int letterCount = 5;
  static inline std::string dailyChallengeDate;
  static inline LevelSaveData saveData;

  // -1 keeps the current word length (the result panel's continue and try again).
  void GetNextLevelAndStartGame(int count);
  void StartDailyChallenge();
  // The day of the archive's answer: its word, number and date.
  void StartArchiveGame(const ResponseData::DailyChallengeData::ChallengeData& day);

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
  void StartGame(const std::string& answer, bool daily, int level, int day, const std::string& date,
                 bool archive = false);
  // The saved game of the running game's slot: the archive's, a ladder's or the day's.
  std::optional<LevelSaveData> StoredGame(const std::string& language) const;
  void StoreGame(const std::string& language) const;
  // The end of an archive game, won or lost.
  void RecordPlayedLate(const std::string& language) const;
  // The guesses of this game so far as the board marked them, lower-cased as compared.
  std::vector<WordSubmitResult> EarlierResults(const std::string& language) const;

  bool gameOver_ = false;
};

}  // namespace glimbo

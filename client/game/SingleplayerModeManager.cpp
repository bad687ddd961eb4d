#include "client/game/SingleplayerModeManager.h"

#include <algorithm>

#include "client/analytics/AnalyticsManager.h"
#include "client/game/GameContainerManager.h"
#include "client/game/LevelUnlockManager.h"
#include "client/persistence/DailyStats.h"
#include "client/persistence/NotificationRequestPanel.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/HelpPanelManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyboardManager.h"
#include "client/play/WordManager.h"
#include "client/ui/SoundNames.h"
#include "client/words/LevelsManager.h"
#include "client/words/StringExtensions.h"
#include "common/Utf16.h"
#include "engine/core/Log.h"

namespace glimbo {
namespace {
// Six guesses mean the game was already over.
constexpr size_t kMostGuessesOfAGameInProgress = 5;

// A damaged record whose guesses are not of the answer's length cannot be replayed row by row.
bool GuessesFitTheAnswer(const LevelSaveData& save) {
  const int length = Utf16Length(save.word);
  return std::all_of(save.guesses.begin(), save.guesses.end(),
                     [length](const std::string& guess) { return Utf16Length(guess) == length; });
}
}  // namespace

void SingleplayerModeManager::GetNextLevelAndStartGame(int count) {
  if (count != -1) letterCount = count;
  const std::string language = PrefsManager::GetSelectedLanguage();
  const int level = PrefsManager::GetSingleplayerLastCompletedLevel(language, letterCount) + 1;
  const auto levels = LevelsManager::Instance->GetLevelsOfLanguage(language, letterCount);
  const int max = static_cast<int>(levels.size()) - 1;
  if (level > max) {
    Log::Error("Level not exists. Requested level: " + std::to_string(level) + ", Max level: " + std::to_string(max));
    ShowLadderFinished();
    return;
  }
  StartGame(levels[level], false, level, -1, "");
}

void SingleplayerModeManager::ShowLadderFinished() {
  // The ladder is done: rather than leave the player on a closed menu or a finished board, go
  // back to the main menu and say that new levels are coming.
  MainMenuManager::Instance->GoBackToMenu();
  FullscreenPopUpManager::Instance->Build()
      .SetText(LocalizationManager::GetLocalizedText(TranslatedStatement::NewLevelsVerySoon))
      .SetOkButton()
      .Show();
}

void SingleplayerModeManager::StartDailyChallenge() {
  letterCount = PrefsManager::kDailyWordLength;
  const auto& challenge = MainMenuManager::Instance->dailyChallengeData;
  if (!challenge) {
    Log::Error("The daily challenge cannot start: no challenge has been fetched");
    return;
  }
  StartGame(challenge->word, true, -1, challenge->day_no, challenge->GetDateTimeYMD());
}

void SingleplayerModeManager::StartGame(const std::string& answer, bool daily, int level, int day,
                                        const std::string& date) {
  word = answer;
  isDailyChallenge = daily;
  levelNo = level;
  dayNo = day;
  dailyChallengeDate = date;
  Current = this;
  GameContainerManager::Instance->MakeReadyForSingleplayer();

  const std::string language = PrefsManager::GetSelectedLanguage();
  const auto stored = PrefsManager::GetLevelSaveData(language, isDailyChallenge, letterCount);
  const bool belongs = stored && (isDailyChallenge ? stored->dayNo == dayNo : stored->levelNo == levelNo) &&
                       stored->word == word && stored->guesses.size() <= kMostGuessesOfAGameInProgress &&
                       GuessesFitTheAnswer(*stored);
  // A fresh record is stored only once its first guess is accepted.
  saveData = belongs ? *stored : LevelSaveData(word, levelNo, dayNo);

  // A game always starts with typing on; the submission steps switch it off and on again.
  KeyboardManager::Instance->inputEnabled = true;
  ModeManager::StartGame(Utf16Length(word), saveData);
  // A new player's first game opens the rules by itself. Only a game of one's own does: an
  // online match's clock would run on under them.
  HelpPanelManager::Instance->CheckHelpPopUp();

  if (isDailyChallenge) {
    AnalyticsManager::Instance->DailyGameStarted(language, dayNo);
  } else {
    AnalyticsManager::Instance->LevelGameStarted(language, levelNo, letterCount);
  }
}

void SingleplayerModeManager::WordSubmitted(WordManager& wordManager) {
  KeyboardManager::Instance->inputEnabled = false;
  const std::string language = PrefsManager::GetSelectedLanguage();
  const std::string guess = wordManager.GetWord();
  const std::string submitted = StringExtensions::ToLowerLocalized(guess, language);
  auto result = WordSubmitResult::Compare(submitted, word);
  if (!result) {
    KeyboardManager::Instance->inputEnabled = true;
    return;
  }
  const bool replaying = !BoardManager::Instance->isBoardReady;
  // A saved guess was a word when it was played: a later word list without it does not undo
  // it, or the resumed game would stop at that row.
  if (replaying) result->wordExists = true;
  if (!replaying && result->wordExists) {
    saveData.AddGuessAndResult(guess, result->ConvertResultsToString());
    PrefsManager::SaveLevelData(language, isDailyChallenge, letterCount, saveData);
  }
  wordManager.SetResult(*result);
  if (result->wordExists && !result->isCorrectAnswer) BoardManager::Instance->GoToNextWord();
  KeyboardManager::Instance->inputEnabled = true;
}

void SingleplayerModeManager::GameWon() {
  // The win is recorded the moment it is decided; the panel follows once the board is at rest.
  const bool daily = isDailyChallenge;
  FinishGame(GameResult::Win, SoundNames::kWin,
             [daily] { NotificationRequestPanel::Instance->CheckShouldOpenPanel(daily); });
  const std::string language = PrefsManager::GetSelectedLanguage();
  if (isDailyChallenge) {
    PrefsManager::SetLastCompletedDayNo(language, dayNo);
    PrefsManager::AddDailyChallengeCompletedDay(language, dailyChallengeDate);
    const int guessCount = BoardManager::Instance->ActiveRowIndex() + 1;
    if (guessCount <= 0) Log::Error("Guess Count cannot be less than or equal to 0!!!");
    DailyStats::DailyChallengeWon(language, dayNo, guessCount);
    AnalyticsManager::Instance->DailyGameWon(language, dayNo);
  } else {
    PrefsManager::SetSinglePlayerLastCompletedLevel(language, letterCount, levelNo);
    AnalyticsManager::Instance->LevelGameWon(language, levelNo, letterCount);
    LevelUnlockManager::Instance->CheckLevelUnlock(language);
  }
}

void SingleplayerModeManager::GameLost() {
  const bool daily = isDailyChallenge;
  FinishGame(GameResult::Lose, SoundNames::kLose,
             [daily] { NotificationRequestPanel::Instance->CheckShouldOpenPanel(daily); });
  const std::string language = PrefsManager::GetSelectedLanguage();
  if (isDailyChallenge && PrefsManager::GetLastCompletedDayNo(language) < dayNo) {
    DailyStats::DailyChallengeFailed(language, dayNo);
    PrefsManager::AddDailyChallengeFailedDay(language, dailyChallengeDate);
  }
  if (isDailyChallenge) {
    AnalyticsManager::Instance->DailyGameLost(language, dayNo);
  } else {
    AnalyticsManager::Instance->LevelGameLost(language, levelNo, letterCount);
  }
}

}  // namespace glimbo

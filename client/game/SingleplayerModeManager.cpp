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
#include "client/words/HardModeRule.h"
#include "client/words/LevelsManager.h"
#include "client/words/StringExtensions.h"
#include "common/Utf16.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace glimbo {
namespace {
// Six guesses mean the game was already over.
constexpr size_t kMostGuessesOfAGameInProgress = 5;

// The ordinals of the first letter ("1st") and of the last one a word can have, in order.
constexpr int kFirstOrdinalStatement = static_cast<int>(TranslatedStatement::Ordinal1);
constexpr int kLastOrdinalStatement = static_cast<int>(TranslatedStatement::Ordinal7);

// "3rd letter must be N", "Guess must contain N": the letter in the word's language, the
// sentence in the player's.
std::string HardModeMessage(const HardModeBreach& breach, const std::string& language) {
  const std::string letter = StringExtensions::ToUpperLocalized(breach.letter, language);
  if (breach.kind == HardModeBreach::Kind::LetterMissing) {
    return LocalizationManager::GetLocalizedText(TranslatedStatement::HardModeGuessMustContain_X, {letter});
  }
  const auto ordinal =
      static_cast<TranslatedStatement>(std::min(kFirstOrdinalStatement + breach.position, kLastOrdinalStatement));
  return LocalizationManager::GetLocalizedText(TranslatedStatement::HardMode_X_LetterMustBe_X,
                                               {LocalizationManager::GetLocalizedText(ordinal), letter});
}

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

void SingleplayerModeManager::StartArchiveGame(const ResponseData::DailyChallengeData::ChallengeData& day) {
  letterCount = PrefsManager::kDailyWordLength;
  StartGame(day.word, true, -1, day.day_no, day.GetDateTimeYMD(), true);
}

std::optional<LevelSaveData> SingleplayerModeManager::StoredGame(const std::string& language) const {
  if (isArchiveGame) return PrefsManager::GetArchiveGame(language);
  return PrefsManager::GetLevelSaveData(language, isDailyChallenge, letterCount);
}

void SingleplayerModeManager::StoreGame(const std::string& language) const {
  if (isArchiveGame) {
    PrefsManager::SaveArchiveGame(language, saveData);
  } else {
    PrefsManager::SaveLevelData(language, isDailyChallenge, letterCount, saveData);
  }
}

void SingleplayerModeManager::StartGame(const std::string& answer, bool daily, int level, int day,
                                        const std::string& date, bool archive) {
  word = answer;
  gameOver_ = false;
  isDailyChallenge = daily;
  isArchiveGame = archive;
  levelNo = level;
  dayNo = day;
  dailyChallengeDate = date;
  Current = this;
  GameContainerManager::Instance->MakeReadyForSingleplayer();

  const std::string language = PrefsManager::GetSelectedLanguage();
  const auto stored = StoredGame(language);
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

  // The daily events count the players of each day's challenge: a day played late is none.
  if (isArchiveGame) return;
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
    // The first guess settles the game's mode.
    if (saveData.guesses.empty()) saveData.SetHardMode(PrefsManager::IsHardMode());
    const auto breach = saveData.IsHardMode() ? HardModeRule::Check(submitted, EarlierResults(language)) : std::nullopt;
    if (breach) {
      wordManager.Refuse(HardModeMessage(*breach, language));
      KeyboardManager::Instance->inputEnabled = true;
      return;
    }
    saveData.AddGuessAndResult(guess, result->ConvertResultsToString());
    StoreGame(language);
  }
  wordManager.SetResult(*result);
  if (result->wordExists && !result->isCorrectAnswer) BoardManager::Instance->GoToNextWord();
  KeyboardManager::Instance->inputEnabled = true;
}

std::vector<WordSubmitResult> SingleplayerModeManager::EarlierResults(const std::string& language) const {
  std::vector<std::string> guesses;
  for (const std::string& guess : saveData.guesses)
    guesses.push_back(StringExtensions::ToLowerLocalized(guess, language));
  return WordSubmitResult::ConvertStringArrayToWordSubmitResult(guesses, saveData.results);
}

bool SingleplayerModeManager::IsGameInProgress() const {
  return Current == this && !gameOver_ && !saveData.guesses.empty() &&
         GameContainerManager::Instance->Object().IsShown();
}

bool SingleplayerModeManager::IsHardModeGame() const {
  return saveData.guesses.empty() ? PrefsManager::IsHardMode() : saveData.IsHardMode();
}

void SingleplayerModeManager::GameWon() {
  gameOver_ = true;
  // The win is recorded the moment it is decided; the panel follows once the board is at rest.
  // Only the day's own challenge asks about notifications.
  const bool daily = isDailyChallenge && !isArchiveGame;
  FinishGame(GameResult::Win, SoundNames::kWin,
             [daily] { NotificationRequestPanel::Instance->CheckShouldOpenPanel(daily); });
  const std::string language = PrefsManager::GetSelectedLanguage();
  if (isArchiveGame) {
    RecordPlayedLate(language);
  } else if (isDailyChallenge) {
    PrefsManager::SetLastCompletedDayNo(language, dayNo);
    PrefsManager::AddDailyChallengeCompletedDay(language, dailyChallengeDate);
    const int guessCount = BoardManager::Instance->ActiveRowIndex() + 1;
    if (guessCount <= 0) Log::Error("Guess Count cannot be less than or equal to 0!!!");
    if (DailyStats::DailyChallengeWon(language, dayNo, guessCount) && saveData.IsHardMode())
      PrefsManager::AddDailyChallengeHardModeDay(language, dailyChallengeDate);
    AnalyticsManager::Instance->DailyGameWon(language, dayNo);
  } else {
    PrefsManager::SetSinglePlayerLastCompletedLevel(language, letterCount, levelNo);
    AnalyticsManager::Instance->LevelGameWon(language, levelNo, letterCount);
    LevelUnlockManager::Instance->CheckLevelUnlock(language);
  }
}

void SingleplayerModeManager::GameLost() {
  gameOver_ = true;
  const bool daily = isDailyChallenge && !isArchiveGame;
  FinishGame(GameResult::Lose, SoundNames::kLose,
             [daily] { NotificationRequestPanel::Instance->CheckShouldOpenPanel(daily); });
  const std::string language = PrefsManager::GetSelectedLanguage();
  if (isArchiveGame) {
    RecordPlayedLate(language);
    return;
  }
  if (isDailyChallenge && PrefsManager::GetLastCompletedDayNo(language) < dayNo) {
    if (DailyStats::DailyChallengeFailed(language, dayNo) && saveData.IsHardMode())
      PrefsManager::AddDailyChallengeHardModeDay(language, dailyChallengeDate);
    PrefsManager::AddDailyChallengeFailedDay(language, dailyChallengeDate);
  }
  if (isDailyChallenge) {
    AnalyticsManager::Instance->DailyGameLost(language, dayNo);
  } else {
    AnalyticsManager::Instance->LevelGameLost(language, levelNo, letterCount);
  }
}

void SingleplayerModeManager::RecordPlayedLate(const std::string& language) const {
  if (!PrefsManager::GetDailyChallengeLateDaysAsSet(language).contains(dailyChallengeDate))
    PrefsManager::AddDailyChallengeLateDay(language, dailyChallengeDate);
}

}  // namespace glimbo

#include "client/multiplayer/MultiplayerModeManager.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/game/GameContainerManager.h"
#include "client/game/InGameMessageManager.h"
#include "client/game/WinPanelManager.h"
#include "client/multiplayer/MatchOpeningManager.h"
#include "client/multiplayer/GameResultReasonExtensions.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/multiplayer/OpponentBoardManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyboardManager.h"
#include "client/play/WordManager.h"
#include "client/multiplayer/RemainingTimeManager.h"
#include "client/presentation/GameTopBarManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "client/words/StringExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace glimbo {
namespace {

constexpr int kMatchWordLength = 5;
constexpr float kWordNotFoundSeconds = 1;

// The guesses and marks of one player; the service always sends both lists, so an absent
// one reads as no guesses.
std::vector<WordSubmitResult> Records(const std::vector<std::string>* guesses,
                                      const std::vector<std::string>* results) {
  if (results == nullptr) return {};
  // Being an lvalue, the static empty list lets the conditional below yield a reference, so the
  // guesses are not copied to choose between the two.
  static const std::vector<std::string> kNoGuesses;
  return WordSubmitResult::ConvertStringArrayToWordSubmitResult(guesses ? *guesses : kNoGuesses, *results);
}

}  // namespace

// Begins as a finished match without a gid, which keeps polls, guesses and board input off until
// OnGameFound.
void MultiplayerModeManager::Awake() {
  gid.reset();
  gameFinished = true;
}

void MultiplayerModeManager::OnGameFound(const std::string& gameId, std::vector<MultiplayerPlayerData> matchPlayers,
                                         const std::optional<std::string>& matchLanguage, float opening) {
  gid = gameId;
  opensIn = opening;
  language = matchLanguage.value_or(PrefsManager::GetSelectedLanguage());
  players = std::move(matchPlayers);
  lastSyncRequestTimestamp = 0;
  gameFinished = false;
  isPrivateMatch = MultiplayerLobbyManager::Instance == nullptr || !MultiplayerLobbyManager::Instance->autoMatch;
  StartGame(kMatchWordLength);
}

void MultiplayerModeManager::StartGame(int length) {
  Current = this;
  MultiplayerLobbyManager::Instance->CloseLobby();
  GameContainerManager::Instance->MakeReadyForMultiplayer(players, *gid);
  // A match always starts with typing on, whatever the last game left.
  KeyboardManager::Instance->inputEnabled = true;
  // Its keyboard is the match's language's, which may not be the player's own.
  ModeManager::StartGame(length, std::nullopt, language);
  // Both players open the match at the same moment; the clock runs from then.
  isOpen = false;
  GameTopBarManager::Instance->remainingTimeManager->ShowFull(multiplayerTotalTime);
  auto open = [this, match = gid] {
    if (gid != match || gameFinished) return;
    isOpen = true;
    GameTopBarManager::Instance->remainingTimeManager->StartTimer(multiplayerTotalTime);
  };
  if (matchOpening != nullptr) {
    matchOpening->Open(language, opensIn, open);
  } else {
    open();
  }
  AnalyticsManager::Instance->MultiplayerGameStarted(isPrivateMatch);
}

void MultiplayerModeManager::Update() {
  if (!gid || gameFinished) return;
  const double now = Time::realtimeSinceStartup();
  if (now <= lastSyncRequestTimestamp + tickInterval) {
    Engine::Current().WakeAfter(lastSyncRequestTimestamp + tickInterval - now);
    return;
  }
  // The time is taken also when the send is dropped because the last poll is unanswered.
  lastSyncRequestTimestamp = now;
  Engine::Current().WakeAfter(tickInterval);
  RequestManager& requests = *RequestManager::Instance;
  if (requests.IsBusy(requests.gameSyncRequest)) return;
  syncRequestGid = gid;
  requests.SendGameSyncRequest(*this, language, PrefsManager::GetUserID(), *gid);
}

void MultiplayerModeManager::WordSubmitted(WordManager& row) {
  // A finished match takes no more guesses.
  if (!gid || gameFinished) return;
  KeyboardManager::Instance->inputEnabled = false;
  wordManager = &row;
  submitRequestGid = gid;
  // The row tells the service a guess sent again after a lost answer from a new one.
  RequestManager::Instance->SendSubmitWordRequest(*this, language, *gid, PrefsManager::GetUserID(),
                                                  StringExtensions::ToLowerLocalized(row.GetWord(), language),
                                                  BoardManager::Instance->ActiveRowIndex());
}

bool MultiplayerModeManager::IsWaitingForService() const {
  return RequestManager::Instance != nullptr && RequestManager::Instance->DoesSubmitWordRequestExist();
}

bool MultiplayerModeManager::AcceptsBoardInput() const { return !gameFinished && isOpen && !IsWaitingForService(); }

// Testing gid first matters: two empty optionals compare equal, so without it an answer would pass
// when no match is running.
bool MultiplayerModeManager::IsForRunningMatch(const std::optional<std::string>& requestGid) const {
  return gid && requestGid == gid;
}

void MultiplayerModeManager::SubmitWordSucceed(const ResponseData::SubmitWordData& data) {
  if (!IsForRunningMatch(submitRequestGid)) return;
  if (!data.succeed) {
    // The guess was not taken: the row keeps its letters and can be sent again.
    KeyboardManager::Instance->inputEnabled = true;
    return;
  }
  // The guess shows on its row from the match state, as every guess of the player does.
  SyncGameWithSyncData(data.sync_data);
  if (!data.word_exists) {
    InGameMessageManager::Instance->ShowMessage(
        LocalizationManager::GetLocalizedText(TranslatedStatement::WordNotFound), kWordNotFoundSeconds);
  }
  KeyboardManager::Instance->inputEnabled = true;
}

void MultiplayerModeManager::SubmitWordFailed(const std::string&) {
  // Nothing is shown and the row keeps its letters; it can be sent again.
  if (IsForRunningMatch(submitRequestGid)) KeyboardManager::Instance->inputEnabled = true;
}

void MultiplayerModeManager::GameSyncSucceed(const ResponseData::GameSyncResponseData& data) {
  if (data.succeed && IsForRunningMatch(syncRequestGid)) SyncGameWithSyncData(data.sync_data);
}

void MultiplayerModeManager::GameSyncFailed(const std::string&) {}

void MultiplayerModeManager::ShowOwnGuesses(const std::vector<WordSubmitResult>& guesses) {
  BoardManager& board = *BoardManager::Instance;
  for (int row = board.ActiveRowIndex(); row >= 0 && row < static_cast<int>(guesses.size());
       row = board.ActiveRowIndex()) {
    const WordSubmitResult& guess = guesses[static_cast<size_t>(row)];
    // A player without guesses has one empty piece; it marks nothing.
    if (guess.results.empty()) return;
    WordManager& shown = *board.activeWordManager;
    shown.ShowLetters(StringExtensions::ToUpperLocalized(guess.submitted, language));
    shown.SetResult(guess);
    board.GoToNextWord();
  }
}

void MultiplayerModeManager::SyncGameWithSyncData(const ResponseData::GameSyncData& data) {
  if (gameFinished) return;
  opponentBoardManager->BindResults(Records(data.GetOpponentGuessesArray(), data.GetOpponentResultsArray()));
  const auto ownGuesses = Records(data.GetPlayerGuessesArray(), data.GetPlayerResultsArray());
  // The board ends as the service holds the player's guesses, whichever answer brought them:
  // a guess whose answer was lost shows with the next poll, and never goes in twice.
  ShowOwnGuesses(ownGuesses);
  if (MultiplayerPlayerData* local = GetLocalPlayerData()) local->submitResults = ownGuesses;
  if (MultiplayerPlayerData* opponent = GetOpponentPlayerData()) {
    opponent->submitResults = Records(data.GetOpponentGuessesArray(), data.GetOpponentResultsArray());
  }
  if (data.result == -1) return;

  gameFinished = true;
  GameTopBarManager::Instance->PauseMultiplayerTimer();
  CorrectAnswer = data.answer;
  if (data.result == 0) {
    CurrentResult = GameResult::Draw;
  } else if (data.win) {
    CurrentResult = GameResult::Win;
    SoundManager::Instance->Play(SoundNames::kWin);
  } else {
    CurrentResult = GameResult::Lose;
    SoundManager::Instance->Play(SoundNames::kLose);
  }
  ResultReason = GameResultReasonExtensions::ConvertStringToGameResultReason(data.result_reason);
  if (ResultReason == GameResultReason::Disconnected && data.left.value_or(false))
    ResultReason = GameResultReason::Left;
  for (size_t i = 0; i < players.size(); ++i) {
    WinPanelManager::Instance->BindMultiplayerPlayerToResult(players[i], static_cast<int>(i), false);
  }
  WinPanelManager::Instance->OpenPanel(CurrentResult, ResultReason);
}

void MultiplayerModeManager::LeaveMatch() {
  if (!IsMatchRunning()) return;
  RequestManager::Instance->SendLeaveMatchRequest(*this, language, PrefsManager::GetUserID(), *gid);
  // Its answer belongs to no running match: EndGame comes next.
  syncRequestGid.reset();
}

// With gid cleared, an answer still under way fails IsForRunningMatch and changes nothing.
void MultiplayerModeManager::EndGame() {
  lastSyncRequestTimestamp = 0;
  gid.reset();
  gameFinished = true;
}

// Null when the list has no such player, as before the first match, so callers must test it. The
// pointer leads into players and is no longer valid once OnGameFound replaces the list.
MultiplayerPlayerData* MultiplayerModeManager::GetLocalPlayerData() {
  for (MultiplayerPlayerData& player : players) {
    if (player.localPlayer) return &player;
  }
  return nullptr;
}

MultiplayerPlayerData* MultiplayerModeManager::GetOpponentPlayerData() {
  for (MultiplayerPlayerData& player : players) {
    if (!player.localPlayer) return &player;
  }
  return nullptr;
}

}  // namespace glimbo

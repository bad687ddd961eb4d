#pragma once
// An online match: both players guess the same five-letter word, which only the game service
// knows. Each guess goes to the service, which marks it; between guesses the match state is
// polled at a fixed interval for both players' guesses and, at the end, the outcome, its reason
// and the answer. The client never marks a guess itself and never ends a match by itself.
#include <optional>
#include <string>
#include <vector>

#include "client/game/ModeManager.h"
#include "client/multiplayer/MultiplayerPlayerData.h"
#include "client/service/RequestCallback.h"

namespace glimbo {

class MatchOpeningManager;
class OpponentBoardManager;

class MultiplayerModeManager : public ModeManager,
                               public RequestCallback::SubmitWordCallback,
                               public RequestCallback::GameSyncCallback {
 public:
  using ModeManager::StartGame;

  OpponentBoardManager* opponentBoardManager = nullptr;
  // The 3, 2, 1 before the first guess; designer-set.
  MatchOpeningManager* matchOpening = nullptr;
  // Seconds between two polls of the match state.
  float tickInterval = 1;
  // The match length the count-down shows: the lobby sets it from the service's answer, so it
  // is the length the service enforces.
  float multiplayerTotalTime = 0;
  // The local player first.
  std::vector<MultiplayerPlayerData> players;
  // The running match; none when there is none.
  static inline std::optional<std::string> gid;
  // Its language, which its words, keyboard and requests are of: a room plays in the language
  // of the player who opened it, whatever the language of the one who joined.
  static inline std::string language;
  bool gameFinished = true;
  double lastSyncRequestTimestamp = 0;
  // The row whose guess was sent last.
  WordManager* wordManager = nullptr;

  // The lobby found a match: `matchPlayers` holds the local player and the opponent; without a
  // language from the service the match is of the selected one.
  // `opensIn`: the seconds until the match takes guesses.
  void OnGameFound(const std::string& gameId, std::vector<MultiplayerPlayerData> matchPlayers,
                   const std::optional<std::string>& matchLanguage = std::nullopt, float opensIn = 0);
  void StartGame(int length);
  void WordSubmitted(WordManager& row) override;
  // Whether the match was found in a room rather than by a quick match.
  bool IsRoomMatch() const { return isPrivateMatch; }
  // Whether a match runs and has not ended: leaving it now loses it.
  bool IsMatchRunning() const { return gid && !gameFinished; }
  // The player gives up the running match: the service is told at once, so the opponent wins
  // now rather than after the player's silence. EndGame follows.
  void LeaveMatch();
  // The player leaves the match screen: polling stops.
  void EndGame();
  // A guess waits for the service's marks; the board takes no keys meanwhile.
  bool IsWaitingForService() const override;
  bool AcceptsBoardInput() const override;
  // Whether the running match takes guesses: its opening is over.
  bool IsOpen() const { return isOpen && IsMatchRunning(); }

  void SubmitWordSucceed(const ResponseData::SubmitWordData& data) override;
  void SubmitWordFailed(const std::string& error) override;
  void GameSyncSucceed(const ResponseData::GameSyncResponseData& data) override;
  void GameSyncFailed(const std::string& error) override;

  MultiplayerPlayerData* GetLocalPlayerData();
  MultiplayerPlayerData* GetOpponentPlayerData();

 protected:
  // No match runs at the start of the game.
  void Awake() override;
  void Update() override;

 private:
  // Applies a match state; nothing once the match has ended.
  void SyncGameWithSyncData(const ResponseData::GameSyncData& data);
  // Reveals on the board the player's guesses that the service holds and the board does not
  // show yet, each on its row with the service's letters and marks.
  void ShowOwnGuesses(const std::vector<WordSubmitResult>& guesses);
  // An answer belongs to the running match only when its request was sent for it: a request
  // still on its way when the player left is not applied to a later match.
  bool IsForRunningMatch(const std::optional<std::string>& requestGid) const;

  bool isPrivateMatch = false;
  float opensIn = 0;
  // Guesses are taken once the opening is over.
  bool isOpen = false;
  std::optional<std::string> syncRequestGid;
  std::optional<std::string> submitRequestGid;
};

}  // namespace glimbo

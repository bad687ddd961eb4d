/*
 * Switches one play screen between a lone game and a match by showing or hiding the same objects,
 * and keeps asking for the opponent's avatar during a match. The answer arrives through the two
 * callbacks: success rebuilds the picture, failure sends the request again after a delay. The
 * request and the retry test both read gid, so it is set before the first request goes out.
 */
#include "client/game/GameContainerManager.h"

#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/multiplayer/MultiplayerPlayerData.h"
#include "client/multiplayer/OpponentBoardManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {

void GameContainerManager::MakeReadyForSingleplayer() {
  SoundManager::Instance->Play(SoundNames::kBoardReady);
  Object().Show();
  middleLine->Hide();
  matchPlayersBar->Hide();
  localPlayerNameText->Object().Parent()->Hide();
  opponentPlayerNameText->Object().Parent()->Hide();
  opponentBoardManager->HideBoard();
}

void GameContainerManager::MakeReadyForMultiplayer(const std::vector<MultiplayerPlayerData>& playersData,
                                                   const std::string& gameId) {
  SoundManager::Instance->Play(SoundNames::kBoardReady);
  gid = gameId;
  Object().Show();
  middleLine->Show();
  matchPlayersBar->Show();
  localPlayerNameText->Object().Parent()->Show();
  localPlayerAvatarBuilder->BuildAvatar(PrefsManager::GetPlayerAvatarData());
  opponentPlayerNameText->Object().Parent()->Show();
  // The last opponent's picture never stands in for this one's while it is asked for.
  opponentAvatarBuilder->BuildAvatar(std::nullopt);
  // GetOpponentAvatarSucceed draws what arrives without comparing match ids, so an earlier request
  // has to be stopped before the new one is sent.
  RequestManager::Instance->ForceStopGetOpponentAvatarRequest();
  SendOpponentAvatarRequest(0);
  // The label is chosen by the localPlayer flag, so the order of the two entries does not matter.
  for (const MultiplayerPlayerData& player : playersData) {
    (player.localPlayer ? localPlayerNameText : opponentPlayerNameText)->SetText(player.nickname);
  }
  opponentBoardManager->ShowBoard(true);
}

void GameContainerManager::SendOpponentAvatarRequest(float delay) {
  RequestManager::Instance->SendGetOpponentAvatarRequest(*this, MultiplayerModeManager::language,
                                                         PrefsManager::GetUserID(), gid, delay);
}

void GameContainerManager::GetOpponentAvatarSucceed(const ResponseData::GetOpponentAvatarResponseData& data) {
  opponentAvatarBuilder->BuildAvatar(PlayerAvatarData::ConvertFromJson(data.avatar));
}

// Each failure leads to at most one further request, and the chain ends at the first failure after
// the mode's gid has moved on to another value.
void GameContainerManager::GetOpponentAvatarFailed(const std::string&) {
  // Asked again every few seconds until it arrives, as long as the player is in this match.
  if (MultiplayerModeManager::gid == gid) SendOpponentAvatarRequest(kOpponentAvatarRetrySeconds);
}

}  // namespace glimbo

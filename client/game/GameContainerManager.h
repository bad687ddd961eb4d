#pragma once
// Sets the play screen up for a game: one player alone, or two in a match, with both
// nicknames and avatars, the divider and the opponent's small board.
#include <optional>
#include <string>
#include <vector>

#include "client/service/RequestCallback.h"
#include "engine/core/Component.h"

namespace glimbo {

class OpponentBoardManager;
class PlayerAvatarBuilder;
class SceneObject;
class Text;
struct MultiplayerPlayerData;

class GameContainerManager : public Component, public RequestCallback::GetOpponentAvatarCallback {
 public:
  static inline GameContainerManager* Instance = nullptr;
  // Seconds before a failed request for the opponent's avatar is sent again.
  static constexpr float kOpponentAvatarRetrySeconds = 5;

  SceneObject* middleLine = nullptr;
  // The parent of each name label also holds that player's avatar; the two show together.
  Text* localPlayerNameText = nullptr;
  Text* opponentPlayerNameText = nullptr;
  // The row of both players above the boards, shown only in a match.
  SceneObject* matchPlayersBar = nullptr;
  PlayerAvatarBuilder* localPlayerAvatarBuilder = nullptr;
  PlayerAvatarBuilder* opponentAvatarBuilder = nullptr;
  OpponentBoardManager* opponentBoardManager = nullptr;
  // The match whose opponent's avatar is asked for.
  std::string gid;

  void MakeReadyForSingleplayer();
  void MakeReadyForMultiplayer(const std::vector<MultiplayerPlayerData>& playersData, const std::string& gameId);

  void GetOpponentAvatarSucceed(const ResponseData::GetOpponentAvatarResponseData& data) override;
  void GetOpponentAvatarFailed(const std::string& error) override;

 private:
  void SendOpponentAvatarRequest(float delay);
};

}  // namespace glimbo

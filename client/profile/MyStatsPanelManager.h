#pragma once
// The player's online record, opened from the lobby: the avatar, the win, draw and loss
// counts and the most recent matches, newest at the top, all as the game service keeps them.
// Failed requests are sent again every 5 seconds while the panel is open.
#include <vector>

#include "client/service/RequestCallback.h"
#include "engine/core/Component.h"

namespace glimbo {

class Localization;
class MyStatsMatchRecord;
class PlayerAvatarBuilder;
class SceneObject;
class Text;

class MyStatsPanelManager : public Component,
                            public RequestCallback::GetLatestMatchesCallback,
                            public RequestCallback::MultiplayerStatsCallback {
 public:
  static inline MyStatsPanelManager* Instance = nullptr;
  static constexpr float kRetryDelay = 5;

  PlayerAvatarBuilder* playerAvatar = nullptr;
  // The lobby's menu, hidden while the panel is open; none where the panel covers it.
  SceneObject* multiplayerMainMenu = nullptr;
  std::vector<MyStatsMatchRecord*> myStatsMatchRecordUis;
  SceneObject* statsLoadingIndicator = nullptr;
  SceneObject* statsContainer = nullptr;
  Text* winCountText = nullptr;
  Text* drawCountText = nullptr;
  Text* lossCountText = nullptr;
  Text* totalGamesCountText = nullptr;
  Localization* totalGamesLocalization = nullptr;
  // The captions under the three counts, given their count so that one reads in the singular
  // ("1 LOSS"); none where the panel has no captions.
  Localization* winCaptionLocalization = nullptr;
  Localization* drawCaptionLocalization = nullptr;
  Localization* lossCaptionLocalization = nullptr;

  void OpenPanel();
  // No answer of the panel's requests arrives after it is closed.
  void ClosePanel();
  void BindMultiplayerStatsData(int winCount, int drawCount, int lossCount);
  void BindMatchHistoryData(const std::vector<ResponseData::LatestMatchesResponseData::MatchData>& matches);

  void GetMultiplayerStatsSucceed(const ResponseData::MultiplayerStatsResponseData& data) override;
  void GetMultiplayerStatsFailed(const std::string& error) override;
  void GetLatestMatchesSucceed(const ResponseData::LatestMatchesResponseData& data) override;
  void GetLatestMatchesFailed(const std::string& error) override;

 private:
  void SendMultiplayerStats(float delay);
  void SendLatestMatches(float delay);
};

}  // namespace glimbo

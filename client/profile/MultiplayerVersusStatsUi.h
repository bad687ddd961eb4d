#pragma once
// How the player has fared against this match's opponent, on the result panel after a match:
// their wins, the ties and the opponent's wins as the game service counts them, with two bars
// that show each side's share of the games. A failed request is sent again every 2 seconds, for
// as long as the player is still in the match it was asked for: after Home (or the next match)
// the figures of that match are of no use any more.
#include <string>

#include "client/service/RequestCallback.h"
#include "engine/core/Component.h"

namespace glimbo {

class Localization;
class SceneObject;
class Slider;
class Text;

class MultiplayerVersusStatsUi : public Component, public RequestCallback::GetVersusStatsCallback {
 public:
  static constexpr float kRetryDelay = 2;

  SceneObject* containerObject = nullptr;
  SceneObject* loadingIndicator = nullptr;
  Slider* localPlayerSlider = nullptr;
  Slider* opponentSlider = nullptr;
  Text* localPlayerWinText = nullptr;
  Text* opponentWinText = nullptr;
  Text* tieText = nullptr;
  Localization* localPlayerWinLocalization = nullptr;
  Localization* opponentWinLocalization = nullptr;
  Localization* tieLocalization = nullptr;

  void Show();
  void Hide();

  void GetVersusStatsSucceed(const ResponseData::GetVersusStatsResponseData& data) override;
  void GetVersusStatsFailed(const std::string& error) override;

 private:
  void SetData(int localPlayerWinCount, int tieCount, int opponentWinCount);
  void SendVersusStats(float delay);

  // The match whose figures are shown.
  std::string gid;
};

}  // namespace glimbo

#pragma once
// The panel that covers the play screen when a game ends: the outcome icon and sentence, the
// grid of the guesses, and the buttons that lead on (home, continue, try again, share, stats).
#include "client/service/GameResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class Button;
class Image;
class Localization;
class ResultGrid;
class SceneObject;

class WinPanelManager : public Component {
 public:
  static inline WinPanelManager* Instance = nullptr;

  SceneObject* playerResultContainer = nullptr;
  ResultGrid* playerResultGrid = nullptr;
  Image* headerIcon = nullptr;
  Localization* completeText = nullptr;
  Button* homeButton = nullptr;
  Button* shareButton = nullptr;
  Button* continueButton = nullptr;
  Button* tryAgainButton = nullptr;
  Button* statsButton = nullptr;

  void OpenPanel(GameResult gameResult, GameResultReason resultReasonText);
  void HomeClicked();
  void ShareClicked();
  void ContinueClicked();
  void TryAgainClicked();
  // Does nothing itself: the button's own binding opens the daily statistics.
  void StatsClicked() {}

 protected:
  // A request that waited for the result to be read comes now.
  void OnHidden() override;

 private:
  void OpenSingleplayer(GameResult gameResult);
};

}  // namespace glimbo

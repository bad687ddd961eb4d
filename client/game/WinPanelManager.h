#pragma once
// The panel that covers the play screen when a game ends: the outcome icon and sentence, the
// grid of the guesses, and the buttons that lead on (home, continue, try again, share, stats;
// after a room match, play again with the same opponent in place of try again).
#include <vector>

#include "client/service/GameResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class Button;
class Image;
class Localization;
class MultiplayerVersusStatsUi;
class RematchManager;
class ResultGrid;
class SceneObject;
class Text;
struct MultiplayerPlayerData;

class WinPanelManager : public Component {
 public:
  static inline WinPanelManager* Instance = nullptr;

  SceneObject* playerResultContainer = nullptr;
  ResultGrid* playerResultGrid = nullptr;
  Image* headerIcon = nullptr;
  Localization* completeText = nullptr;
  // The answer of a match.
  Localization* answerText = nullptr;
  Button* homeButton = nullptr;
  Button* shareButton = nullptr;
  Button* continueButton = nullptr;
  Button* tryAgainButton = nullptr;
  Button* statsButton = nullptr;
  // The head-to-head statistics, shown after a match.
  MultiplayerVersusStatsUi* versusStatsUi = nullptr;
  // A match's two grids with the players' nicknames, in the order of the match's players.
  SceneObject* multiplayerResultContainer = nullptr;
  std::vector<ResultGrid*> multiplayerResultGrids;
  std::vector<Text*> multiplayerPlayerNameTexts;
  // "Play again" after a room match, which the opponent may take up.
  RematchManager* rematch = nullptr;

  void OpenPanel(GameResult gameResult, GameResultReason resultReasonText);
  // Fills one player's column of a match; `won` is not read.
  void BindMultiplayerPlayerToResult(const MultiplayerPlayerData& playerData, int playerIndex, bool won);
  void HomeClicked();
  void ShareClicked();
  void ContinueClicked();
  void TryAgainClicked();
  // Does nothing itself: the button's own binding opens the daily statistics.
  void StatsClicked() {}

 protected:
  // A request that waited for the result to be read comes now; an open rematch offer ends.
  void OnHidden() override;
  // Enter leads on as the panel's first way on does: continue, else try again, else play
  // again, else home.
  void Update() override;

 private:
  void OpenSingleplayer(GameResult gameResult);
  void OpenMultiplayer(GameResult gameResult, GameResultReason reason);
};

}  // namespace glimbo

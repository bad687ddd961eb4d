#pragma once
// Builds what the play screen adds for a match (content/ui/match.json): the bar of both
// players with the count-down between them, and beside the board a divider and the opponent's
// small board of coloured cards. All of it is hidden in a game alone.
//   Game/MatchPlayers/{LocalPlayer/{Avatar,Name},RemainingTime/{Seconds,Bar/Fill},OpponentPlayer/{Avatar,Name}}
//   Game/BoardArea/{MiddleLine,OpponentBoard/Row_r/Cell_c/{Front,Back}}
//   Game/MatchOpening/Card/{Header,Badge,Count}
namespace glimbo {

class GameContainerManager;
class MatchOpeningManager;
class RemainingTimeManager;
class SceneObject;

class MatchView {
 public:
  // The bar goes where the screen's column places it; returns the count-down.
  static RemainingTimeManager& BuildPlayersBar(SceneObject& screen, GameContainerManager& container);
  // The divider and the opponent's board, after the board in the board area's row.
  static void BuildOpponentBoard(SceneObject& area, GameContainerManager& container);
  // The 3, 2, 1 with the match's language, over the board; built hidden, outside the column.
  static MatchOpeningManager& BuildOpening(SceneObject& screen);
};

}  // namespace glimbo

#pragma once
// Builds what the play screen adds for a match (content/ui/match.json): the bar of both
// players with the count-down between them, and beside the board a divider and the opponent's
// small board of coloured cards. All of it is hidden in a game alone.
//   Game/MatchPlayers/{LocalPlayer/{Avatar,Name},RemainingTime/{Seconds,Bar/Fill},OpponentPlayer/{Avatar,Name}}
//   Game/BoardArea/{MiddleLine,OpponentBoard/Row_r/Cell_c/{Front,Back}}
namespace glimbo {

class GameContainerManager;
class RemainingTimeManager;
class SceneObject;

class MatchView {
 public:
  // The bar goes where the screen's column places it; returns the count-down.
  static RemainingTimeManager& BuildPlayersBar(SceneObject& screen, GameContainerManager& container);
  // The divider and the opponent's board, after the board in the board area's row.
  static void BuildOpponentBoard(SceneObject& area, GameContainerManager& container);
};

}  // namespace glimbo

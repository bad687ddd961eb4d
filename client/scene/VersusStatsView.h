#pragma once
// Builds the head-to-head statistics of the match result (content/ui/profile.json): the header
// with the ties, then the player's wins beside their bar and the opponent's wins beside
// theirs, each bar filled by that side's share of the games; a spinner while they load.
//   {parent}/VersusStats/{Loading,Figures/{Header,Ties,LocalWins,LocalBar,OpponentWins,OpponentBar}}
namespace glimbo {

class MultiplayerVersusStatsUi;
class SceneObject;

class VersusStatsView {
 public:
  // `top` and `width`: where in the parent the statistics go.
  static MultiplayerVersusStatsUi& Build(SceneObject& parent, float top, float width);
};

}  // namespace glimbo

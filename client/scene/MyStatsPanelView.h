#pragma once
// Builds the panel of the player's online record (content/ui/profile.json): the header, the
// avatar beside the win, draw and loss counts with the total under them (a spinner until they
// come), then the match history, one row per recent match. It starts hidden.
//   Lobby/MyStatsPanel/Card/{Header,Avatar,Loading,Counts/{Wins,Draws,Losses,Total},HistoryHeader,
//                            HistoryDescription,Match_0..Match_9/{Content/{Result,LocalName,OpponentName},Date}}
namespace glimbo {

class MyStatsPanelManager;
class SceneObject;

class MyStatsPanelView {
 public:
  static MyStatsPanelManager& Build(SceneObject& lobby);
};

}  // namespace glimbo

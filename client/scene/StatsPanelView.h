#pragma once
// Builds the daily statistics panel: the language badge, played / win rate / streaks, and the
// distribution of wins by guess.
namespace glimbo {

class SceneObject;
class StatsPanelManager;

class StatsPanelView {
 public:
  // Built hidden.
  static StatsPanelManager& Build(SceneObject& root);
};

}  // namespace glimbo

#pragma once
// Builds the result panel: the outcome icon and sentence, the grid of guesses, the buttons that
// lead on, and the confetti of a win, which flies behind them.
namespace glimbo {

class ConfettiManager;
class SceneObject;
class WinPanelManager;
class WinPanelReferences;

struct ResultPanelParts {
  WinPanelManager* panel;
  WinPanelReferences* references;
  ConfettiManager* confetti;
};

class ResultPanelView {
 public:
  static ResultPanelParts Build(SceneObject& root, SceneObject& managers);
};

}  // namespace glimbo

#pragma once
// Builds the result panel (outcome icon and sentence, the grid of guesses, the buttons that
// lead on) and the confetti layer over everything.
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
  // The confetti flies over every panel, so its layer is built last.
  static void BuildConfettiLayer(SceneObject& root, ConfettiManager& confetti);
};

}  // namespace glimbo

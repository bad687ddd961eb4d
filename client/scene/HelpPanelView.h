#pragma once
// Builds the help panel: a card of rules with three marked examples for each language, from
// content/help/<Language>.json.
namespace glimbo {

class HelpPanelManager;
class SceneObject;

class HelpPanelView {
 public:
  static HelpPanelManager& Build(SceneObject& root);
};

}  // namespace glimbo

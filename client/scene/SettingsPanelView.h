#pragma once
// Builds the settings panel: a card of switches (sound, night theme, high-contrast marks, hard
// mode) and the language row.
namespace glimbo {

class SceneObject;
class SettingsPanelManager;

class SettingsPanelView {
 public:
  static SettingsPanelManager& Build(SceneObject& root);
};

}  // namespace glimbo

#pragma once
// The settings panel, reachable from the main menu and the game's top bar (and from any
// screen that calls OpenPanel): sound on or off, the night theme, high-contrast marks, hard
// mode and the language. Each switch shows the stored choice whenever the panel opens, and a
// tap stores the new choice at once, so it holds from the next frame and across restarts.
// Hard mode is the one that waits: during a game that has taken a guess its switch is dimmed
// and does not move, and the line under it says when it can.
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class Button;
class Image;
class Text;
class ToggleSwitch;

class SettingsPanelManager : public Component {
 public:
  static inline SettingsPanelManager* Instance = nullptr;

  ToggleSwitch* soundSwitch = nullptr;
  ToggleSwitch* nightThemeSwitch = nullptr;
  ToggleSwitch* highContrastSwitch = nullptr;
  ToggleSwitch* hardModeSwitch = nullptr;
  // Turned off (and so drawn dimmed) while the switch cannot move.
  Button* hardModeSwitchButton = nullptr;
  // What hard mode is, or why it cannot be switched now.
  Text* hardModeHint = nullptr;
  // The chosen language on the language row: its badge and its own name.
  Image* languageBadge = nullptr;
  Text* languageName = nullptr;
  std::map<std::string, std::string> languageNames;

  void OpenPanel();
  void ClosePanel();
  void SoundClicked();
  void NightThemeClicked();
  void HighContrastClicked();
  void HardModeClicked();
  // Leaves the panel (and a game in progress, whose words belong to the old language) for
  // the language choice.
  void LanguageClicked();
  void Refresh();

 protected:
  void OnShown() override { Refresh(); }
};

}  // namespace glimbo

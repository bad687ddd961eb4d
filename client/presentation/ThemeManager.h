#pragma once
// Answers which colour or picture a theme key stands for in the current theme (day or night,
// remembered in the preferences), and repaints every theme component on a switch.
// With high-contrast marks on, a colour key K that has a twin "K@high_contrast" in the theme
// (or in the defaults) stands for the twin: the mark colours become a colour-blind safe pair
// wherever they show, since every mark is painted through these keys.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/presentation/ThemeData.h"
#include "client/presentation/ThemeElements.h"
#include "engine/core/Component.h"

namespace glimbo {

class ThemeComponentBase;

class ThemeManager : public Component {
 public:
  static inline ThemeManager* Instance = nullptr;

  ThemeElements themeElements;
  ThemeData dayTheme;
  ThemeData nightTheme;

  glimbo::Color GetColor(const std::string& name);
  std::optional<std::string> GetSprite(const std::string& name);
  void AddComponentReference(ThemeComponentBase* component) { components.push_back(component); }
  void SwitchTheme();
  bool IsNight();
  bool HighContrastMarks();
  // Stores the choice and repaints every component.
  void SetHighContrastMarks(bool on);
  void UpdateAllComponents();

  static constexpr const char* kHighContrastSuffix = "@high_contrast";

  // Called whenever the theme in use changes (the window's letterbox colour follows it).
  std::vector<std::function<void()>> themeChanged;

 private:
  ThemeData& CurrentTheme();
  void SetCurrentThemeFromPreference();

  ThemeData* currentThemeData = nullptr;
  std::optional<bool> highContrastMarks;
  std::vector<ThemeComponentBase*> components;
};

}  // namespace glimbo

/*
 * Resolves keys in the theme in use first and in themeElements second, and pushes changes out to
 * the registered components and handlers. The theme and the contrast choice are read from the
 * preferences when first needed and then kept, so later changes have to go through SwitchTheme and
 * SetHighContrastMarks.
 */
#include "client/presentation/ThemeManager.h"

#include "client/persistence/PrefsManager.h"
#include "client/presentation/ThemeComponentBase.h"
#include "common/Casing.h"

namespace glimbo {
namespace {
bool IsDay(const std::string& themeName) { return ToLowerWithRules(themeName, CasingRules::English) == "day"; }
}  // namespace

void ThemeManager::SetCurrentThemeFromPreference() {
  // A stored name other than "day", compared without regard to case, selects the night theme.
  currentThemeData = IsDay(PrefsManager::GetCurrentTheme()) ? &dayTheme : &nightTheme;
}

ThemeData& ThemeManager::CurrentTheme() {
  if (currentThemeData == nullptr) SetCurrentThemeFromPreference();
  return *currentThemeData;
}

glimbo::Color ThemeManager::GetColor(const std::string& name) {
  if (HighContrastMarks()) {
    // For letter_box_wrong_bg the search is letter_box_wrong_bg@high_contrast in the theme, then
    // in the defaults, then the plain key in both. HasColor is asked first because GetDefaultColor
    // would log an error for a missing twin.
    const std::string twin = name + kHighContrastSuffix;
    if (const auto* entry = CurrentTheme().GetColor(twin, false)) return entry->color;
    if (themeElements.HasColor(twin)) return themeElements.GetDefaultColor(twin);
  }
  if (const auto* entry = CurrentTheme().GetColor(name, false)) return entry->color;
  return themeElements.GetDefaultColor(name);
}

bool ThemeManager::IsNight() { return &CurrentTheme() == &nightTheme; }

bool ThemeManager::HighContrastMarks() {
  if (!highContrastMarks) highContrastMarks = PrefsManager::IsHighContrastMarks();
  return *highContrastMarks;
}

void ThemeManager::SetHighContrastMarks(bool on) {
  PrefsManager::SetHighContrastMarks(on);
  highContrastMarks = on;
  UpdateAllComponents();
}

std::optional<std::string> ThemeManager::GetSprite(const std::string& name) {
  if (const auto* entry = CurrentTheme().GetSprite(name, false)) return entry->sprite;
  return themeElements.GetDefaultSprite(name);
}

void ThemeManager::SwitchTheme() {
  PrefsManager::SetCurrentTheme(IsDay(PrefsManager::GetCurrentTheme()) ? "Night" : "Day");
  // Reads back the name just stored, so the store has to come first.
  SetCurrentThemeFromPreference();
  UpdateAllComponents();
}

void ThemeManager::UpdateAllComponents() {
  // The list holds plain pointers, so registered components must still be alive, and
  // UpdateComponent must not register another one while the loop runs.
  for (ThemeComponentBase* component : components) component->UpdateComponent();
  for (const auto& handler : themeChanged) handler();
}

}  // namespace glimbo

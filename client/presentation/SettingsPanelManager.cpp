/*
 * Turns taps on the settings rows into stored choices and draws the rows from what is stored. The
 * switches hold no truth of their own: a handler changes the preference or the theme manager
 * first, then Refresh reads everything back, so the order matters. Showing the panel runs the same
 * Refresh, which picks up changes made elsewhere while it was hidden.
 */
#include "client/presentation/SettingsPanelManager.h"

#include "client/game/SingleplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/GameTopBarManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/ThemeManager.h"
#include "client/presentation/ToggleSwitch.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {

void SettingsPanelManager::OpenPanel() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Show();
}

void SettingsPanelManager::ClosePanel() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
}

void SettingsPanelManager::SoundClicked() {
  // The tap sounds only when the sound is being turned on, or is still on.
  PrefsManager::SetSoundLevel(PrefsManager::GetSoundLevel() > 0 ? 0.0f : 1.0f);
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Refresh();
}

void SettingsPanelManager::NightThemeClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  ThemeManager::Instance->SwitchTheme();
  if (GameTopBarManager::Instance != nullptr) GameTopBarManager::Instance->UpdateThemeIcon();
  Refresh();
}

void SettingsPanelManager::HighContrastClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  ThemeManager::Instance->SetHighContrastMarks(!ThemeManager::Instance->HighContrastMarks());
  Refresh();
}

namespace {
// Shared by the tap and by Refresh, so the dimmed switch and the refused tap follow one rule.
bool HardModeCanChange() { return !SingleplayerModeManager::Instance->IsGameInProgress(); }
}  // namespace

void SettingsPanelManager::HardModeClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // Asked again at the tap instead of relying on the button's state from the last Refresh. When
  // refused, nothing is stored and the switch is redrawn as it was.
  if (HardModeCanChange()) {
    PrefsManager::SetHardMode(!PrefsManager::IsHardMode());
    // A game on screen before its first guess takes the new mode.
    if (GameTopBarManager::Instance != nullptr) GameTopBarManager::Instance->UpdateHardModeBadge();
  }
  Refresh();
}

void SettingsPanelManager::LanguageClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
  MainMenuManager* menu = MainMenuManager::Instance;
  // The game is left before the language choice opens, and only if its container is on screen;
  // from the bare menu there is nothing to leave.
  if (menu->gameContainer != nullptr && menu->gameContainer->IsShown()) menu->GoBackToMenu();
  LanguageSelectionManager::Instance->OpenLanguageSelectionPanel();
}

void SettingsPanelManager::Refresh() {
  soundSwitch->SetOn(PrefsManager::GetSoundLevel() > 0);
  nightThemeSwitch->SetOn(ThemeManager::Instance->IsNight());
  highContrastSwitch->SetOn(ThemeManager::Instance->HighContrastMarks());
  hardModeSwitch->SetOn(PrefsManager::IsHardMode());
  const bool canChange = HardModeCanChange();
  hardModeSwitchButton->SetInteractable(canChange);
  // The hint and the button's state come from the same canChange, so the line cannot contradict
  // the switch.
  hardModeHint->SetText(LocalizationManager::GetLocalizedText(canChange ? TranslatedStatement::SettingsHardModeHint
                                                                        : TranslatedStatement::SettingsHardModeLocked));
  const std::string language = PrefsManager::GetSelectedLanguage();
  const auto badge = LanguageReferences::Instance->GetLanguageShadowedSprite(language);
  languageBadge->SetPicture(badge.value_or(""));
  // A language without an entry in languageNames is shown by its stored name.
  const auto name = languageNames.find(language);
  languageName->SetText(name == languageNames.end() ? language : name->second);
}

}  // namespace glimbo

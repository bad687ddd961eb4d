/*
 * Shows and hides the language panel and stores the choice made on it. An empty stored selection
 * marks the first start: CheckLanguage then opens the panel, and BackPressed quits instead of
 * closing it. Otherwise leaving the panel ends by showing the main menu.
 */
#include "client/presentation/LanguageSelectionManager.h"

#include "client/persistence/PrefsManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

LanguageSelectionManager::~LanguageSelectionManager() {
  if (Instance == this) Instance = nullptr;
}

void LanguageSelectionManager::CheckLanguage() {
  if (PrefsManager::GetSelectedLanguage().empty()) languageSelectionContainer->Show();
}

void LanguageSelectionManager::OpenLanguageSelectionPanel() {
  MainMenuManager::Instance->Close();
  languageSelectionContainer->Show();
}

void LanguageSelectionManager::LanguageSelected(const std::string& lang) {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // Both preferences are stored first: UpdateAllTexts rereads the display language, and the menu,
  // on being shown, reads the selected one for its badge, statistics button and daily challenge.
  PrefsManager::SetSelectedLanguage(lang);
  PrefsManager::SetDisplayLanguage(lang);
  languageSelectionContainer->Hide();
  // The labels speak the new language before the menu is shown, so whatever the menu writes
  // while being shown is in it too.
  LocalizationManager::Instance->UpdateAllTexts();
  MainMenuManager::Instance->Object().Show();
}

void LanguageSelectionManager::BackPressed() {
  if (PrefsManager::GetSelectedLanguage().empty()) {
    MainMenuManager::Instance->MainMenuExitClicked();
    return;
  }
  languageSelectionContainer->Hide();
  MainMenuManager::Instance->Object().Show();
}

}  // namespace glimbo

/*
 * Opens the help panel on the card of one language, and remembers through PrefsManager that the
 * automatic opening has happened.
 */
#include "client/presentation/HelpPanelManager.h"

#include "client/persistence/PrefsManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void HelpPanelManager::CheckHelpPopUp() {
  if (PrefsManager::IsHelpPopUpShown()) return;
  PrefsManager::MakeHelpPopUpShown();
  OpenHelpPanel();
}

void HelpPanelManager::OpenHelpPanel(const std::optional<std::string>& lang) {
  Object().Show();
  const std::string language = lang ? *lang : PrefsManager::GetSelectedLanguage();
  // Hides every child first, so the card of an earlier language does not stay visible beside the
  // new one.
  for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).Hide();
  if (SceneObject* card = Object().Find(language + " Card Container")) card->Show();
}

void HelpPanelManager::CloseHelpPanel() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
}

}  // namespace glimbo

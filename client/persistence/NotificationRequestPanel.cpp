/*
 * Both buttons take the same path: AskAndClose plays the tap sound, passes the permission request
 * to NotificationManager and hides the panel's scene object.
 */
#include "client/persistence/NotificationRequestPanel.h"

#include "client/persistence/NotificationManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

bool NotificationRequestPanel::CheckShouldOpenPanel(bool isDailyChallenge) {
  if (!isDailyChallenge || PrefsManager::IsNotificationPermissionAsked()) return false;
  PrefsManager::SetNotificationPermissionAsked(true);
  OpenPanel();
  return true;
}

void NotificationRequestPanel::OpenPanel() { Object().Show(); }
void NotificationRequestPanel::ClosePanel() { Object().Hide(); }

void NotificationRequestPanel::OkClicked() { AskAndClose(); }
// Closing still asks: the system's question is the player's real choice.
void NotificationRequestPanel::CloseClicked() { AskAndClose(); }

// SoundManager and NotificationManager must have set their Instance pointers before a button can
// be pressed, since both are used here directly.
void NotificationRequestPanel::AskAndClose() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  NotificationManager::Instance->RequestNotificationPermission();
  ClosePanel();
}

}  // namespace glimbo

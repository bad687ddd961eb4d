/*
 * Edits the panel's own copy of the avatar record, to which the rows get a pointer, and sends it
 * as a request on ApplyClicked. This code stores the avatar in the preferences only when the reply
 * reports success, so closing the panel without applying leaves the stored one as it was. OnShown
 * resets the indicator and the error before the record is loaded, and both reply handlers hide the
 * indicator again.
 */
#include "client/profile/AvatarConfigurePanel.h"

#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/profile/AvatarBackgroundControl.h"
#include "client/profile/AvatarConfigureControl.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {

void AvatarConfigurePanel::OnShown() {
  loadingIndicator->Hide();
  SetError(std::nullopt);
  OpenPanel();
}

void AvatarConfigurePanel::OpenPanel() {
  Object().Show();
  // The random avatar serves when none is stored; value_or takes it as an argument, so it is
  // generated in either case.
  playerAvatarData = PrefsManager::GetPlayerAvatarData().value_or(
      PlayerAvatarData::GenerateRandomAvatarData(PlayerAvatarData::kVersion1));
  BindRecord();
}

void AvatarConfigurePanel::Randomize() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  playerAvatarData = PlayerAvatarData::GenerateRandomAvatarData(PlayerAvatarData::kVersion1);
  BindRecord();
}

void AvatarConfigurePanel::BindRecord() {
  avatarBuilder->BuildAvatar(playerAvatarData);
  // The rows get the address of the member, so a new record is assigned in place, as Randomize
  // does, and then bound again to pass the new values on.
  for (AvatarConfigureControl* control : controls) control->BindPlayerAvatarData(&playerAvatarData);
  if (avatarBackgroundControl != nullptr) avatarBackgroundControl->BindPlayerAvatarData(&playerAvatarData);
}

void AvatarConfigurePanel::ApplyClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  loadingIndicator->Show();
  RequestManager::Instance->SendSetAvatarRequest(*this, PrefsManager::GetUserID(),
                                                 PlayerAvatarData::ConvertToJson(playerAvatarData));
}

void AvatarConfigurePanel::ClosePanel() { Object().Hide(); }

void AvatarConfigurePanel::SetAvatarSucceed(const ResponseData::SetAvatarResponseData& data) {
  // A reply can arrive and still refuse the avatar; the panel then stays open with the same error
  // as after a failed request.
  if (!data.succeed) {
    SetError(LocalizationManager::GetLocalizedText(TranslatedStatement::AvatarConfigSomethingWentWrong));
    loadingIndicator->Hide();
    return;
  }
  Object().Hide();
  // Stores the avatar from the reply, not the edited copy, and does so before the lobby is told to
  // refresh.
  PrefsManager::SetPlayerAvatarData(data.avatar);
  MultiplayerLobbyManager::Instance->RefreshAvatar();
  loadingIndicator->Hide();
}

void AvatarConfigurePanel::SetAvatarFailed(const std::string&) {
  loadingIndicator->Hide();
  SetError(LocalizationManager::GetLocalizedText(TranslatedStatement::AvatarConfigSomethingWentWrong));
}

void AvatarConfigurePanel::SetError(const std::optional<std::string>& error) {
  if (!error) {
    errorText->Object().Hide();
    return;
  }
  errorText->SetText(*error);
  errorText->Object().Show();
}

}  // namespace glimbo

/*
 * Turns the player's typing into a search for a room. The member searchingRoomCode doubles as the
 * flag for a running search: empty means idle. SetSearchingRoomCode brings the lobby's search
 * state and the panel's widgets to the same value, and the lobby's next poll carries it to the
 * service.
 */
#include "client/multiplayer/JoinRoomPanelManager.h"

#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/presentation/Localization.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace glimbo {

void JoinRoomPanelManager::OpenPanelWithRoomCode(const std::optional<std::string>& code) {
  Object().Show();
  // Closing the panel leaves the old code and widgets in place, so an opening without a code
  // resets them here.
  SetSearchingRoomCode(code.value_or(""));
  if (!code || code->empty()) {
    roomCodeInputField->SetText("");
    return;
  }
  // The code is only offered: no search starts until the player asks for it.
  roomCodeInputField->SetText(*code);
  MultiplayerLobbyManager::Instance->SetSearchState(std::nullopt, false, false);
}

void JoinRoomPanelManager::SetSearchingRoomCode(const std::string& code) {
  errorText->Hide();
  searchingRoomCode = code;
  const bool searching = !code.empty();
  MultiplayerLobbyManager::Instance->SetSearchState(searching ? std::optional<std::string>(code) : std::nullopt,
                                                    searching, false);
  for (SceneObject* object : setActiveInactiveObjectsWhenSearch) object->SetShown(searching);
  searchStopButtonText->translatedStatement =
      searching ? TranslatedStatement::StopUppercase : TranslatedStatement::SearchUppercase;
  searchStopButtonText->UpdateText();
  searchingRoomCodeText->SetText(code);
}

void JoinRoomPanelManager::SearchStopButtonClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // The code is searched as it stands; the field stops taking keys.
  roomCodeInputField->Unfocus();
  // One button does both: during a search the empty code stops it, otherwise the field's text
  // starts one. An empty field leaves the search off.
  SetSearchingRoomCode(searchingRoomCode.empty() ? roomCodeInputField->text() : "");
}

void JoinRoomPanelManager::ClosePanel() { Object().Hide(); }

void JoinRoomPanelManager::CloseClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  MultiplayerLobbyManager::Instance->StopJoinRoom();
  ClosePanel();
}

}  // namespace glimbo

/*
 * Shows a room code and hands it back, so that the lobby can poll with exactly the code on
 * display. Closing hides the panel and clears the lobby's search state, and sharing passes on the
 * same stored code.
 */
#include "client/multiplayer/CreateRoomPanelManager.h"

#include "engine/platform/Platform.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "client/words/StringExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ShareSheet.h"
#include "engine/ui/Text.h"

namespace glimbo {

std::string CreateRoomPanelManager::OpenPanelWithRoomCode(const std::optional<std::string>& code) {
  Object().Show();
  // Only an absent code is replaced; an empty one is taken as given.
  roomCode = code ? *code : StringExtensions::GenerateRandomAsciText(kRoomCodeLength);
  roomCodeText->SetText(roomCode);
  return roomCode;
}

void CreateRoomPanelManager::CloseClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
  MultiplayerLobbyManager::Instance->CreateRoomCanceled();
}

void CreateRoomPanelManager::ShareClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Platform::Share().Share(roomCode);
}

}  // namespace glimbo

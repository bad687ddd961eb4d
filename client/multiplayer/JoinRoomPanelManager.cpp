#include "client/multiplayer/JoinRoomPanelManager.h"

#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/presentation/Localization.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

std::string Trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

void JoinRoomPanelManager::OpenPanelWithRoomCode(const std::optional<std::string>& code) {
  Object().Show();
  SetSearchingRoomCode(code.value_or(""));
  // Ready to type or paste at once.
  roomCodeInputField->Focus();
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
  if (giveUp) StopRoutine(giveUp);
  if (searching) giveUp = StartRoutine(GiveUpRoutine(code));
}

Routine JoinRoomPanelManager::GiveUpRoutine(std::string code) {
  co_await WaitSeconds(noRoomSeconds);
  // A match found meanwhile closed the lobby and this panel with it, which ends the routine.
  if (searchingRoomCode != code) co_return;
  giveUp.Reset();
  SetSearchingRoomCode("");
  errorText->Show();
}

void JoinRoomPanelManager::SearchStopButtonClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // The field stops taking keys. A code holds no spaces: those around it come with a paste.
  roomCodeInputField->Unfocus();
  SetSearchingRoomCode(searchingRoomCode.empty() ? Trimmed(roomCodeInputField->text()) : "");
}

void JoinRoomPanelManager::CodeSubmitted() {
  if (searchingRoomCode.empty()) SearchStopButtonClicked();
}

void JoinRoomPanelManager::ClosePanel() { Object().Hide(); }

void JoinRoomPanelManager::CloseClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  MultiplayerLobbyManager::Instance->StopJoinRoom();
  ClosePanel();
}

}  // namespace glimbo

#include "client/multiplayer/MultiplayerLobbyManager.h"

#include <map>

#include "client/game/ApplicationConstants.h"
#include "client/multiplayer/CreateRoomPanelManager.h"
#include "client/multiplayer/JoinRoomPanelManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/profile/AvatarConfigurePanel.h"
#include "client/profile/MyStatsPanelManager.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "common/NicknameRule.h"
#include "common/wire/Refusals.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// The pop-up gets either a close and an update button or a single OK button, as withUpdate
// decides.
void ShowRefusal(FullscreenPopUpManager::IconType icon, TranslatedStatement statement, bool withUpdate) {
  FullscreenPopUpManager& popUp = FullscreenPopUpManager::Instance->Build();
  popUp.SetIcon(icon).SetText(LocalizationManager::GetLocalizedText(statement));
  if (withUpdate) {
    popUp.SetCloseButton().SetUpdateButton();
  } else {
    popUp.SetOkButton();
  }
  popUp.Show();
}

}  // namespace

void MultiplayerLobbyManager::OpenLobby() { Object().Show(); }

void MultiplayerLobbyManager::CloseLobby() { Object().Hide(); }

// Each showing starts the chain afresh: mayJoin stays off until this visit's own server check
// allows play, and the loading container stays up until an answer hides it.
void MultiplayerLobbyManager::OnShown() {
  opponentNameText->SetText("???");
  loadingContainer->Show();
  UpdateLobbyNickname();
  RefreshAvatar();
  mayJoin = false;
  RequestManager::Instance->SendServerCheckRequest(*this, PrefsManager::GetSelectedLanguage(),
                                                   ApplicationConstants::Instance->bundleVersionCode);
}

// Also runs when a found match closes the lobby, so whoever needs the search state, as OnGameFound
// needs autoMatch, must read it before the lobby is hidden.
void MultiplayerLobbyManager::OnHidden() {
  SetSearchState(std::nullopt, false, false);
  // With zero here, the first poll of the next visit is due as soon as the join succeeds, once the
  // clock itself is past the interval.
  lastLobbySyncTime = 0;
  isJoinedToLobby = false;
  mayJoin = false;
  // Nothing of this visit is left open for the next one.
  for (SceneObject* part : {quickMatchSearchContainer, nicknameContainer, loadingContainer}) part->Hide();
  if (avatarConfigurePanel != nullptr) avatarConfigurePanel->ClosePanel();
  if (MyStatsPanelManager::Instance != nullptr) MyStatsPanelManager::Instance->ClosePanel();
  if (CreateRoomPanelManager::Instance != nullptr) CreateRoomPanelManager::Instance->Object().Hide();
  if (JoinRoomPanelManager::Instance != nullptr) JoinRoomPanelManager::Instance->ClosePanel();
  // The service learns that the player has left the search.
  RequestManager::Instance->ForceStopLobbySync();
  // A send is dropped while an earlier poll is unanswered, so that one is stopped first and this
  // last poll, with searching off, can go out.
  SendLobbySync(std::nullopt, false, false);
}

void MultiplayerLobbyManager::Update() {
  if (!isJoinedToLobby) return;
  const double now = Time::realtimeSinceStartup();
  if (now > lastLobbySyncTime + lobbySyncInternal) {
    // The time is taken also when the send is dropped because the last poll is unanswered.
    lastLobbySyncTime = now;
    SendLobbySync(roomId, autoMatch, isSearching);
  }
  Engine::Current().WakeAfter(lastLobbySyncTime + lobbySyncInternal - now);
}

void MultiplayerLobbyManager::SendLobbySync(const std::optional<std::string>& room, bool quickMatch, bool searching) {
  RequestManager::Instance->SendLobbySyncRequest(*this, PrefsManager::GetSelectedLanguage(), PrefsManager::GetUserID(),
                                                 room, quickMatch, searching);
}

// Replaces all three values together, so no poll pairs an old room with new flags. Nothing is sent
// from here.
void MultiplayerLobbyManager::SetSearchState(std::optional<std::string> room, bool searching, bool quickMatch) {
  roomId = std::move(room);
  isSearching = searching;
  autoMatch = quickMatch;
}

// Both avatars are rebuilt from the stored data, so a call after that data changes brings the
// lobby and the search screen back in step.
void MultiplayerLobbyManager::RefreshAvatar() {
  const auto avatar = PrefsManager::GetPlayerAvatarData();
  lobbyAvatar->BuildAvatar(avatar);
  searchScreenPlayerAvatar->BuildAvatar(avatar);
}

void MultiplayerLobbyManager::UpdateLobbyNickname() {
  const std::string nickname = PrefsManager::IsNicknameSet() ? PrefsManager::GetNickname() : kGuestNickname;
  menuNickname->SetText(nickname);
  localPlayerNameText->SetText(nickname);
}

void MultiplayerLobbyManager::ServerCheckSucceed(const ResponseData::ServerCheckResponseData& data) {
  // An answer for a visit the player has already left changes nothing.
  if (!IsShownInHierarchy()) return;
  loadingContainer->Hide();
  if (data.can_play) {
    mayJoin = true;
    if (!PrefsManager::IsNicknameSet()) {
      OpenNicknameContainer();
      return;
    }
    SendJoinLobbyRequest();
    return;
  }
  if (data.error == wire::refusal::kOldClient) {
    ShowRefusal(FullscreenPopUpManager::IconType::Update, TranslatedStatement::GameVersionIsOld, true);
    LeaveToMainMenu();
  } else if (data.error == wire::refusal::kInMaintenance) {
    ShowRefusal(FullscreenPopUpManager::IconType::Update, TranslatedStatement::ServerIsInMaintenance, false);
    LeaveToMainMenu();
  } else {
    // A refusal this game does not know ("unknown_language", "language_unavailable", or one
    // of a later service) still says so: a lobby that cannot be joined would only sit there.
    ShowRefusal(FullscreenPopUpManager::IconType::Update, TranslatedStatement::OnlinePlayIsUnavailable, false);
    LeaveToMainMenu();
  }
}

void MultiplayerLobbyManager::ServerCheckFailed(const std::string&) {
  if (IsShownInHierarchy()) LeaveWithConnectionError();
}

void MultiplayerLobbyManager::SendJoinLobbyRequest() {
  RequestManager::Instance->SendJoinLobbyRequest(*this, PrefsManager::GetSelectedLanguage(), PrefsManager::GetUserID());
}

// The content of the answer is not used; its arrival alone lets Update start polling.
void MultiplayerLobbyManager::JoinLobbySucceed(const ResponseData::JoinLobbyResponseData&) {
  if (!IsShownInHierarchy()) return;
  loadingContainer->Hide();
  isJoinedToLobby = true;
}

void MultiplayerLobbyManager::JoinLobbyFailed(const std::string&) {
  if (IsShownInHierarchy()) LeaveWithConnectionError();
}

void MultiplayerLobbyManager::LeaveWithConnectionError() {
  ShowRefusal(FullscreenPopUpManager::IconType::WifiOff, TranslatedStatement::ConnectionError, false);
  loadingContainer->Hide();
  LeaveToMainMenu();
}

// Closing comes first, so OnHidden has ended the search and closed the open panels before the menu
// returns.
void MultiplayerLobbyManager::LeaveToMainMenu() {
  CloseLobby();
  MainMenuManager::Instance->GoBackToMenu();
}

void MultiplayerLobbyManager::OpenNicknameContainer() {
  nicknameContainer->Show();
  SetNicknameBoxWaiting(false);
  nicknameInput->SetText(PrefsManager::IsNicknameSet() ? PrefsManager::GetNickname() : "");
  nicknameErrorText->SetText("");
  // Ready to type or paste at once.
  nicknameInput->Focus();
}

void MultiplayerLobbyManager::NicknameEditClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  OpenNicknameContainer();
}

void MultiplayerLobbyManager::SetNicknameCloseClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  nicknameContainer->Hide();
}

void MultiplayerLobbyManager::SetNicknameOkClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // The same rule as the service's, so the player learns at once what it would refuse.
  if (const auto problem = NicknameRule::Check(nicknameInput->text())) {
    ShowNicknameProblem(*problem);
    return;
  }
  nicknameErrorText->SetText("");
  SetNicknameBoxWaiting(true);
  RequestManager::Instance->SendSetNicknameRequest(*this, PrefsManager::GetUserID(),
                                                   NicknameRule::Trimmed(nicknameInput->text()));
}

void MultiplayerLobbyManager::NicknameSubmitted() {
  if (nicknameOkButton->Object().IsShownInHierarchy()) SetNicknameOkClicked();
}

void MultiplayerLobbyManager::ShowNicknameProblem(NicknameProblem problem) {
  static const std::map<NicknameProblem, TranslatedStatement> kSays = {
      {NicknameProblem::Empty, TranslatedStatement::ErrorPleaseEnterNickname},
      {NicknameProblem::TooShort, TranslatedStatement::ErrorNicknameMustHaveMoreCharacters},
      {NicknameProblem::TooLong, TranslatedStatement::ErrorNicknameMustHaveLessCharacters},
      {NicknameProblem::Invalid, TranslatedStatement::ErrorNicknameInvalid},
      {NicknameProblem::Reserved, TranslatedStatement::ErrorNicknameReserved},
  };
  nicknameErrorText->SetText(LocalizationManager::GetLocalizedText(kSays.at(problem)));
}

void MultiplayerLobbyManager::SetNicknameBoxWaiting(bool waiting) {
  nicknameLoadingIndicator->SetShown(waiting);
  nicknameCloseButton->Object().SetShown(!waiting);
  nicknameOkButton->Object().SetShown(!waiting);
}

void MultiplayerLobbyManager::SetNicknameSucceed(const ResponseData::SetNicknameData& data) {
  if (!data.succeed) {
    // Refused: the box stays open and says why, and the nickname held stays the player's.
    SetNicknameBoxWaiting(false);
    ShowNicknameProblem(NicknameRule::FromErrorCode(data.error));
    return;
  }
  // The service's answer is the player's nickname from now on, as it stored it.
  PrefsManager::SetNickname(data.nickname);
  nicknameContainer->Hide();
  UpdateLobbyNickname();
  // A player asked for a nickname at the server check goes on into the lobby at once, so a
  // search started now is polled.
  if (IsShownInHierarchy() && mayJoin && !isJoinedToLobby && PrefsManager::IsNicknameSet()) SendJoinLobbyRequest();
}

void MultiplayerLobbyManager::SetNicknameFailed(const std::string&) {
  nicknameContainer->Hide();
  // A failure counts as a connection error and ends the whole visit, not just the nickname entry.
  if (IsShownInHierarchy()) LeaveWithConnectionError();
}

void MultiplayerLobbyManager::QuickMatchClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // Tested here again, since the nickname container opened by the server check can be closed
  // without entering one.
  if (!PrefsManager::IsNicknameSet()) {
    OpenNicknameContainer();
    return;
  }
  SetSearchState(std::nullopt, true, true);
  quickMatchSearchContainer->Show();
}

void MultiplayerLobbyManager::QuickMatchBackClicked() {
  // Back from the search is back in the lobby, where the player chose to search.
  quickMatchSearchContainer->Hide();
  SetSearchState(std::nullopt, false, false);
  // The service is told at once, so nobody is paired with a player who stopped searching.
  if (isJoinedToLobby) {
    RequestManager::Instance->ForceStopLobbySync();
    lastLobbySyncTime = Time::realtimeSinceStartup();
    SendLobbySync(std::nullopt, false, false);
  }
}

void MultiplayerLobbyManager::CreateRoomClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  if (!PrefsManager::IsNicknameSet()) {
    OpenNicknameContainer();
    return;
  }
  SetSearchState(CreateRoomPanelManager::Instance->OpenPanelWithRoomCode(std::nullopt), true, false);
}

void MultiplayerLobbyManager::JoinRoomClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  if (!PrefsManager::IsNicknameSet()) {
    OpenNicknameContainer();
    return;
  }
  // The panel opens idle, so the polls carry no room until its search button is pressed.
  JoinRoomPanelManager::Instance->OpenPanelWithRoomCode(std::nullopt);
}

void MultiplayerLobbyManager::MainMenuClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  CloseLobby();
  MainMenuManager::Instance->Object().Show();
}

void MultiplayerLobbyManager::MyStatsClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  MyStatsPanelManager::Instance->OpenPanel();
}

void MultiplayerLobbyManager::AvatarEditClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // Shown, the editor opens itself with the stored avatar.
  avatarConfigurePanel->Object().Show();
}

void MultiplayerLobbyManager::LobbySyncSucceed(const ResponseData::LobbySyncResponseData& data) {
  if (!data.succeed) {
    Log::Error("Lobby Sync error!");
    return;
  }
  // Only a poll of a search finds a match, and only while the lobby is open.
  if (!data.is_found || !IsShownInHierarchy()) return;
  quickMatchSearchContainer->Hide();
  localPlayerData = MultiplayerPlayerData(true, PrefsManager::GetNickname());
  opponentData = MultiplayerPlayerData(false, data.opponent_nickname);
  // The count-down shows the match length the service enforces.
  if (data.match_seconds && *data.match_seconds > 0) multiplayerModeManager->multiplayerTotalTime = *data.match_seconds;
  multiplayerModeManager->OnGameFound(data.gid, {localPlayerData, opponentData}, data.language,
                                      data.starts_in.value_or(0));
}

// Unlike a failed check or join, a failed poll does not end the visit: Update sends the next one
// after the interval.
void MultiplayerLobbyManager::LobbySyncFailed(const std::string&) { Log::Info("Lobby Sync Failed"); }

}  // namespace glimbo

#pragma once
// The lobby, through which a player enters online play. Shown, it asks the game service
// whether this client may play, makes sure the player has a nickname and joins the service's
// lobby; from then on it polls at a fixed interval with what the player is looking for:
// nothing yet, a quick match against anyone, or a private room by its code. When a poll
// answers that a match was made, the multiplayer mode takes over and the lobby hides.
//
// The search state goes on every poll:
//   in the lobby          room none       searching no   quick match no
//   quick match           room none       searching yes  quick match yes
//   own room created      the new code    searching yes  quick match no
//   a friend's room       the typed code  searching yes  quick match no
#include <optional>
#include <string>

#include "client/multiplayer/MultiplayerPlayerData.h"
#include "client/service/RequestCallback.h"
#include "common/NicknameRule.h"
#include "engine/core/Component.h"

namespace glimbo {

class AvatarConfigurePanel;
class Button;
class InputField;
class MultiplayerModeManager;
class PlayerAvatarBuilder;
class SceneObject;
class Text;

class MultiplayerLobbyManager : public Component,
                                public RequestCallback::ServerCheckCallback,
                                public RequestCallback::JoinLobbyCallback,
                                public RequestCallback::SetNicknameCallback,
                                public RequestCallback::LobbySyncCallback {
 public:
  static inline MultiplayerLobbyManager* Instance = nullptr;
  // The nickname shown while the player has none.
  static constexpr const char* kGuestNickname = "Guest";

  MultiplayerModeManager* multiplayerModeManager = nullptr;
  SceneObject* loadingContainer = nullptr;
  SceneObject* nicknameContainer = nullptr;
  SceneObject* quickMatchSearchContainer = nullptr;
  PlayerAvatarBuilder* lobbyAvatar = nullptr;
  PlayerAvatarBuilder* searchScreenPlayerAvatar = nullptr;
  // The avatar editor, opened from the lobby's avatar.
  AvatarConfigurePanel* avatarConfigurePanel = nullptr;
  float lobbySyncInternal = 1;
  Text* menuNickname = nullptr;
  Button* menuSetNicknameButton = nullptr;
  InputField* nicknameInput = nullptr;
  Text* nicknameErrorText = nullptr;
  Button* nicknameOkButton = nullptr;
  Button* nicknameCloseButton = nullptr;
  SceneObject* nicknameLoadingIndicator = nullptr;
  Text* localPlayerNameText = nullptr;
  Text* opponentNameText = nullptr;
  MultiplayerPlayerData localPlayerData;
  MultiplayerPlayerData opponentData;
  double lastLobbySyncTime = 0;
  bool isJoinedToLobby = false;
  bool isSearching = false;
  bool autoMatch = false;
  std::optional<std::string> roomId;

  void OpenLobby();
  void CloseLobby();
  void RefreshAvatar();
  void UpdateLobbyNickname();
  // Sets what the polls carry.
  void SetSearchState(std::optional<std::string> room, bool searching, bool quickMatch);

  void QuickMatchClicked();
  // Ends the quick-match search and goes back to the lobby.
  void QuickMatchBackClicked();
  void CreateRoomClicked();
  void JoinRoomClicked();
  void MainMenuClicked();
  void MyStatsClicked();
  void AvatarEditClicked();
  void NicknameEditClicked();
  void SetNicknameOkClicked();
  // Enter in the nickname field: the OK button's click, while the box offers it.
  void NicknameSubmitted();
  void SetNicknameCloseClicked();
  void StopJoinRoom() { SetSearchState(std::nullopt, false, false); }
  void CreateRoomCanceled() { SetSearchState(std::nullopt, false, false); }

  void ServerCheckSucceed(const ResponseData::ServerCheckResponseData& data) override;
  void ServerCheckFailed(const std::string& error) override;
  void JoinLobbySucceed(const ResponseData::JoinLobbyResponseData& data) override;
  void JoinLobbyFailed(const std::string& error) override;
  void SetNicknameSucceed(const ResponseData::SetNicknameData& data) override;
  void SetNicknameFailed(const std::string& error) override;
  void LobbySyncSucceed(const ResponseData::LobbySyncResponseData& data) override;
  void LobbySyncFailed(const std::string& error) override;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void Update() override;

 private:
  void OpenNicknameContainer();
  // The nickname box's line of why a nickname is not taken.
  void ShowNicknameProblem(NicknameProblem problem);
  // While the service is asked, the box shows its loading indicator instead of its buttons.
  void SetNicknameBoxWaiting(bool waiting);
  void SendJoinLobbyRequest();
  // A connection error: the pop-up, and back to the main menu.
  void LeaveWithConnectionError();
  void LeaveToMainMenu();
  // Sends one poll with the search state given.
  void SendLobbySync(const std::optional<std::string>& room, bool quickMatch, bool searching);

  // This showing's server check allowed play, so a nickname set now joins the lobby.
  bool mayJoin = false;
};

}  // namespace glimbo

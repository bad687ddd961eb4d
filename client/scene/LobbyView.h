#pragma once
// Builds the lobby of online play (content/ui/lobby.json): the player's avatar and nickname
// with its edit control, the quick match, create room and join room buttons and the way back
// to the main menu; over it the loading view of the server check, the quick-match search
// screen, the nickname box, the two room panels, the avatar editor and the player's online
// statistics. It starts hidden.
//   Lobby/{Title,Avatar,EditNicknameButton,EditAvatarButton,Nickname,QuickMatchButton,CreateRoomButton,
//          JoinRoomButton,MyStatsButton,MainMenuButton}
//   Lobby/Loading, Lobby/QuickMatchSearch, Lobby/NicknameBox, Lobby/CreateRoomPanel, Lobby/JoinRoomPanel,
//   Lobby/AvatarEditor, Lobby/MyStatsPanel
namespace glimbo {

class CreateRoomPanelManager;
class JoinRoomPanelManager;
class MultiplayerLobbyManager;
class MultiplayerModeManager;
class MyStatsPanelManager;
class SceneObject;

struct LobbyParts {
  MultiplayerLobbyManager* lobby;
  CreateRoomPanelManager* createRoom;
  JoinRoomPanelManager* joinRoom;
  MyStatsPanelManager* myStats;
};

class LobbyView {
 public:
  static LobbyParts Build(SceneObject& root, MultiplayerModeManager& match);
};

}  // namespace glimbo

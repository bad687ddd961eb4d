#pragma once
// Builds the two room panels of the lobby: the one that shows a new room's code (large, in a
// monospace face, with a copy button and the waiting spinner) and the one where a friend's
// code is typed and searched. Closing either ends its search. Both start hidden.
//   CreateRoomPanel/Card/{RoomCode,ShareButton,CloseButton}
//   JoinRoomPanel/Card/{RoomCodeInput,SearchStopButton,Searching/SearchingRoomCode,CloseButton}
namespace glimbo {

class CreateRoomPanelManager;
class JoinRoomPanelManager;
class SceneObject;

class RoomPanelView {
 public:
  static CreateRoomPanelManager& BuildCreatePanel(SceneObject& lobby);
  static JoinRoomPanelManager& BuildJoinPanel(SceneObject& lobby);
};

}  // namespace glimbo

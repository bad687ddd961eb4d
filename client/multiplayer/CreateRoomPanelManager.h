#pragma once
// The panel that shows the code of a room the player has just created, to pass on to a friend;
// the lobby polls with the code while it is open.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class Text;

class CreateRoomPanelManager : public Component {
 public:
  static inline CreateRoomPanelManager* Instance = nullptr;
  static constexpr int kRoomCodeLength = 6;

  Text* roomCodeText = nullptr;
  std::string roomCode;

  // Shows the panel with the code, a new one when none is given; returns the code shown.
  std::string OpenPanelWithRoomCode(const std::optional<std::string>& code);
  // Closes the panel and ends the room's search.
  void CloseClicked();
  // Puts the code on the clipboard, to paste to a friend.
  void ShareClicked();
};

}  // namespace glimbo

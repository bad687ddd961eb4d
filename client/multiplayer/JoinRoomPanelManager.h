#pragma once
// The panel where a friend's room code is typed and searched. The code is searched as typed,
// without the spaces around it (the service finds it in any case). A search that finds no room
// for `noRoomSeconds` stops and says so; the player can search again.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class Button;
class InputField;
class Localization;
class SceneObject;
class Text;

class JoinRoomPanelManager : public Component {
 public:
  static inline JoinRoomPanelManager* Instance = nullptr;

  Button* searchStopButton = nullptr;
  Localization* searchStopButtonText = nullptr;
  // Shown while a search runs, hidden otherwise.
  std::vector<SceneObject*> setActiveInactiveObjectsWhenSearch;
  SceneObject* errorText = nullptr;
  InputField* roomCodeInputField = nullptr;
  Text* searchingRoomCodeText = nullptr;
  std::string searchingRoomCode;
  // Designer-set.
  float noRoomSeconds = 20;

  // With a code, offers it in the field without searching; without one, an empty field.
  void OpenPanelWithRoomCode(const std::optional<std::string>& code);
  // A non-empty code starts the lobby's search for that room; an empty one stops it.
  void SetSearchingRoomCode(const std::string& code);
  void SearchStopButtonClicked();
  // Enter in the code field: starts the search as the button would, never stops one.
  void CodeSubmitted();
  void ClosePanel();
  // The panel's close control: closing it also ends its search, so no match starts from a
  // panel the player has closed.
  void CloseClicked();

 private:
  // Ends a search of `code` that found nothing in time, and says so.
  Routine GiveUpRoutine(std::string code);

  RoutineHandle giveUp;
};

}  // namespace glimbo

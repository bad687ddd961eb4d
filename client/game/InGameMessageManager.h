#pragma once
// A short text that comes up over the board and goes away by itself ("Word not found").
// A new message restarts the display from its appear clip. A message never outlives its
// screen: hiding the screen, or setting a new board up, takes it away at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace glimbo {

class AnimationPlayer;
class Text;

class InGameMessageManager : public Component {
 public:
  static inline InGameMessageManager* Instance = nullptr;

  Text* messageText = nullptr;
  AnimationPlayer* anim = nullptr;
  ClipRef appearAnim;
  ClipRef disappearAnim;

  void ShowMessage(const std::string& message, float duration);
  // Ends the display at once, as its disappear clip ends.
  void HideMessage();

 protected:
  void OnHidden() override { HideMessage(); }

 private:
  Routine ShowMessageRoutine(float duration);

  RoutineHandle messageRoutine;
};

}  // namespace glimbo

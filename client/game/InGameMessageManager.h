#pragma once
// A short text that comes up over the board and goes away by itself ("Word not found").
// A new message restarts the display from its appear clip.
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

 private:
  Routine ShowMessageRoutine(float duration);

  RoutineHandle messageRoutine;
};

}  // namespace glimbo

#pragma once
// One jumping letter of the menu logo: a jump is its animation's default clip, played after
// a delay so the letters of the logo jump one after another.
#include "engine/core/Component.h"

namespace glimbo {

class AnimationPlayer;
class RectTransform;

class JumpingMenuLetters : public Component {
 public:
  AnimationPlayer* anim = nullptr;
  RectTransform* rootRectTransform = nullptr;
  float animSpeedMultiplier = 1.25f;

  // Starts a jump after `delay` seconds (at once for 0 or less). A hidden letter does not jump.
  void Jump(float delay);

 protected:
  // Plays the default clip at animSpeedMultiplier times its designed speed.
  void Awake() override;

 private:
  Routine JumpRoutine(float delay);
};

}  // namespace glimbo

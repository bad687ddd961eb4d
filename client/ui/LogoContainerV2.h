#pragma once
// The menu logo: its letters jump one after another, a sequence every couple of seconds.
// Every showing puts the letters back where they were designed, so a jump cut short by
// hiding the menu never leaves a letter out of place.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimbo {

class JumpingMenuLetters;

class LogoContainerV2 : public Component {
 public:
  std::vector<JumpingMenuLetters*> letters;
  std::vector<Vec2> initialAnchoredPositions;
  std::vector<Vec3> initialLocalScales;
  float jumpInterval = 0.05f;
  float timeBetweenJumpSequences = 2;
  // On the game clock (seconds since the start); 0 after every showing.
  double lastJumpTime = 0;

 protected:
  void Awake() override;
  void OnShown() override;
  void Update() override;
};

}  // namespace glimbo

#pragma once
// On a desktop, the physical keyboard stands in for a finger on the on-screen keys: Enter,
// Backspace and typed letters (text input, so Turkish and German letters arrive as typed)
// press the shown key of the same caption through its own press handler (an accented letter
// the language writes plain reaches its plain key), and the key lights
// up as if tapped. A key a tap could not reach now (covered by a panel, turned off) is not
// pressed either, so the game still takes letters only from its on-screen keys.
#include "engine/core/Component.h"

namespace glimbo {

class KeyBox;

class PhysicalKeyInput : public Component {
 public:
  // How long a key looks pressed after a physical press.
  float pressSeconds = 0.1f;

 protected:
  void Update() override;

 private:
  void Press(KeyBox* key);
  Routine ReleaseAfterPress(KeyBox* key);
};

}  // namespace glimbo

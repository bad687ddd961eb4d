#pragma once
// Makes the sound manager's object with the designer's sound list (content/ui/sounds.json):
//   {"sounds": [{"name": "button_tap", "clip": "sounds/button_tap", "volume": 1}, ...]}
// Entries may share a name to form a group. Clips are loaded into the platform's audio player.
#include "client/ui/SoundManager.h"

namespace glimbo {

class SceneObject;

class SoundBank {
 public:
  // A clip that cannot be read is logged and left out; a broken list throws std::runtime_error.
  static SoundManager& Build(SceneObject& parent);
};

}  // namespace glimbo

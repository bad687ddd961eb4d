#pragma once
// Unlocks the four-, six- and seven-letter ladders by progress on the five-letter ladder.
// Unlocking is one-way.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class LevelUnlockManager : public Component {
 public:
  static inline LevelUnlockManager* Instance = nullptr;

  int letterFourUnlockLevel = 50;
  int letterSixUnlockLevel = 200;
  int letterSevenUnlockLevel = 500;

  void CheckLevelUnlock(const std::string& language);
  int GetRequiredLevelToUnlock(int letterCount) const;
  // Levels of five letters still to complete in the selected language; 0 or less once unlocked.
  int GetRemainingLevelToUnlock(int letterCount) const;

 protected:
  void Awake() override;
};

}  // namespace glimbo

#pragma once
// Celebrates a win: bursts of paper go off one after another at the spots of one of several
// placements, picked at random.
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class ParticleSystem;
class SceneObject;

class ConfettiManager : public Component {
 public:
  static inline ConfettiManager* Instance = nullptr;

  float confettiStartInterval = 0.25f;
  std::vector<ParticleSystem*> confettiList;
  std::vector<SceneObject*> positionsContainers;

  void StartConfetti();

 private:
  Routine ConfettiRoutine();
};

}  // namespace glimbo

#pragma once
// Spins a rectangle in the screen's plane at a steady speed (a loading spinner).
#include "engine/core/Component.h"

namespace glimbo {

class RectTransform;

class ConstantRotate : public Component {
 public:
  RectTransform* rectTransform = nullptr;
  // Degrees per second.
  float rotateSpeed = 0;
  bool clockWise = false;

 protected:
  void Update() override;
};

}  // namespace glimbo

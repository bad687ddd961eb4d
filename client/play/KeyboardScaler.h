#pragma once
// Squeezes the keyboard vertically on short screens: below a designed canvas height the keys
// get flatter (their captions keep their shape) and the keyboard reserves less of the screen.
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class KeyBox;
class LayoutElement;
class RectTransform;

class KeyboardScaler : public Component {
 public:
  // The keyboard's height at full scale, in layout units.
  float normalHeight = 0;
  // The canvas height below which the keyboard shrinks.
  float startToScaleDownAtCanvasHeight = 0;
  // The smallest vertical scale: far below the designed heights the squeeze rule would go
  // towards nothing (and below zero at half the threshold), so it stops here.
  float minimumScale = 0.5f;
  RectTransform* canvas = nullptr;
  LayoutElement* keyboardLayoutElement = nullptr;
  float currentScale = 1;
  // Every key below the scaler, hidden ones included; collected on first need.
  std::vector<KeyBox*> allKeyBoxes;

  // The vertical scale for a canvas height.
  float ScaleFor(float canvasHeight) const;

 protected:
  void Update() override;
};

}  // namespace glimbo

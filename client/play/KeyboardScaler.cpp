/*
 * Compares the scale for the present canvas height with the applied one each frame and, on a
 * change, resizes layout, keyboard and captions together.
 */
#include "client/play/KeyboardScaler.h"

#include <algorithm>

#include "client/play/KeyBox.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace glimbo {

float KeyboardScaler::ScaleFor(float canvasHeight) const {
  const float threshold = startToScaleDownAtCanvasHeight;
  if (canvasHeight >= threshold) return 1;
  if (canvasHeight <= 0) return minimumScale;
  // With a threshold of 1000, a height of 800 gives 1 - 200 / 800 = 0.75, while 600 gives about
  // 0.33 and is raised to a minimum of 0.5.
  return std::max(minimumScale, 1 - (threshold - canvasHeight) / canvasHeight);
}

void KeyboardScaler::Update() {
  const float scale = ScaleFor(canvas->Height());
  if (scale == currentScale) return;
  if (allKeyBoxes.empty()) allKeyBoxes = Object().GetComponentsInChildren<KeyBox>(true);
  keyboardLayoutElement->SetMinHeight(scale * normalHeight);
  keyboardLayoutElement->SetPreferredHeight(scale * normalHeight);
  Rect().SetLocalScale({1, scale, 1});
  // The inverse scale cancels the parent's squeeze: 0.75 times 1.333 is 1.
  for (KeyBox* key : allKeyBoxes) key->SetScaleOfLetter({1, 1 / scale, 1});
  currentScale = scale;
}

}  // namespace glimbo

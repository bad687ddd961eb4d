#pragma once
// One word length's button of the level menu. It refreshes itself whenever it is shown.
#include "engine/core/Component.h"

namespace glimbo {

class Image;
class Localization;
class SceneObject;
class Slider;

class SingleplayerButton : public Component {
 public:
  int letterCount = 5;
  SceneObject* activatedButton = nullptr;
  SceneObject* lockedButton = nullptr;
  Slider* completedSlider = nullptr;
  Image* lockImage = nullptr;
  Localization* activatedButtonText = nullptr;
  Localization* lockedButtonText = nullptr;
  Localization* activatedButtonDescriptionText = nullptr;
  Localization* lockedButtonDescriptionText = nullptr;
  Localization* notAvailableDescriptionText = nullptr;

  void OnButtonClicked();
  // The progress line's percentage: the whole part of 100 x completed / levelCount.
  static int CompletedPercentage(int completed, int levelCount);

 protected:
  void OnShown() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace glimbo

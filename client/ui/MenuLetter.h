#pragma once
// A two-sided letter tile of the menus: after layout, the side that faces the player at the
// tile's present turn about the vertical axis shows, the other hides.
#include "engine/core/Component.h"

namespace glimbo {

class RectTransform;
class SceneObject;

class MenuLetter : public Component {
 public:
  RectTransform* rectTransform = nullptr;
  SceneObject* frontContainer = nullptr;
  SceneObject* backContainer = nullptr;

  // Whether the front faces the player at a turn of this many degrees about the vertical axis:
  // strictly inside a quarter turn either way; edge-on (90, 270) shows the back.
  static bool FrontFaces(float degrees);

 protected:
  void LateUpdate() override;
};

}  // namespace glimbo

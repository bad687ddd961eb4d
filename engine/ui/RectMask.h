#pragma once
// Clips the drawing of an object's children to the object's rectangle with rounded corners
// (a round avatar cuts its portrait's shoulders to the circle).
#include "engine/core/Component.h"

namespace glimbo {

class RectMask : public Component {
 public:
  explicit RectMask(float radius = 0) : cornerRadius(radius) {}

  float cornerRadius;
};

}  // namespace glimbo

#pragma once
// Base of the layout groups: places the shown children of its object (hidden children and
// children marked ignoreLayout take no space) inside its rectangle less the padding.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimbo {

class SceneObject;

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  // Where the children sit when they do not fill the rectangle: 0 start, 0.5 centre, 1 end.
  Vec2 childAlignment{0.5f, 0.5f};

 protected:
  std::vector<SceneObject*> LaidOutChildren() const;
  // Puts a child's rectangle at a top-left point with a size, in this object's space.
  static void PlaceChild(SceneObject& child, Vec2 topLeft, Vec2 size);
  // The inner rectangle in this object's own space.
  glimbo::Rect InnerRect() const;
};

}  // namespace glimbo

/*
 * Takes the object's canvas bounding box and grows it by the margin on each side, hence twice in
 * width and height.
 */
#include "engine/core/RedrawRegion.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

Rect RedrawRegion::Area() const {
  const glimbo::Rect bounds = Object().Rect().WorldBounds();
  return {bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin, bounds.height + 2 * margin};
}

}  // namespace glimbo

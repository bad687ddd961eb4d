/*
 * Gives the layout groups their list of children, their padded rectangle and the step from a
 * top-left point to an anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace glimbo {

std::vector<SceneObject*> LayoutGroup::LaidOutChildren() const {
  std::vector<SceneObject*> children;
  for (const auto& child : Object().Children()) {
    if (!child->IsShown() || child->IsDestroyed()) continue;
    if (const auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
    // The pointers are borrowed from the child list, in its order.
    children.push_back(child.get());
  }
  return children;
}

void LayoutGroup::PlaceChild(SceneObject& child, Vec2 topLeft, Vec2 size) {
  RectTransform& rect = child.Rect();
  const SceneObject* parent = child.Parent();
  const glimbo::Rect parentRect = parent->Rect().LocalRect();
  // Anchor at the parent's top-left corner so the position is in plain layout units.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta(size);
  const Vec2 pivot = rect.pivot();
  // The position is that of the pivot, measured from the parent's corner: a left edge of 20, a
  // parent starting at -50, width 40 and pivot 0.5 give 20 + 50 + 20 = 90.
  rect.SetAnchoredPosition({topLeft.x - parentRect.x + size.x * pivot.x, topLeft.y - parentRect.y + size.y * pivot.y});
}

glimbo::Rect LayoutGroup::InnerRect() const {
  const glimbo::Rect r = Rect().LocalRect();
  return {r.x + padding.left, r.y + padding.top, r.width - padding.left - padding.right,
          r.height - padding.top - padding.bottom};
}

}  // namespace glimbo

/*
 * Lays children out in three passes: gather their sizes and totals, settle their lengths, then
 * place them from a moving cursor. One body of code serves both directions, with vertical_
 * choosing which dimension runs along the axis. Length that no child takes up is shared out by the
 * alignment.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace glimbo {

LinearLayoutGroup::Sizes LinearLayoutGroup::AlongAxis(SceneObject& child) const {
  const float own = vertical_ ? child.Rect().Height() : child.Rect().Width();
  Sizes sizes{0, own, 0};
  if (const auto* e = child.GetComponent<LayoutElement>()) {
    const float min = vertical_ ? e->minHeight : e->minWidth;
    const float preferred = vertical_ ? e->preferredHeight : e->preferredWidth;
    const float flexible = vertical_ ? e->flexibleHeight : e->flexibleWidth;
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible > 0) sizes.flexible = flexible;
  }
  // A minimum above the preferred size wins, which also keeps totalPreferred from falling below
  // totalMin.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

void LinearLayoutGroup::LayoutStep() {
  const auto children = LaidOutChildren();
  // This also keeps the unsigned children.size() - 1 below from wrapping around.
  if (children.empty()) return;
  const glimbo::Rect inner = InnerRect();
  const float available = (vertical_ ? inner.height : inner.width) - spacing * (children.size() - 1);

  std::vector<Sizes> sizes;
  float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
  for (SceneObject* child : children) {
    sizes.push_back(AlongAxis(*child));
    totalMin += sizes.back().min;
    totalPreferred += sizes.back().preferred;
    totalFlexible += sizes.back().flexible;
  }

  std::vector<float> lengths;
  for (const Sizes& s : sizes) {
    float length = s.preferred;
    if (controlChildSizeAlongAxis) {
      if (available >= totalPreferred) {
        // Two children preferring 100 each, with shares 1 and 3 in a room of 300, get 125 and 175.
        if (totalFlexible > 0) length += (available - totalPreferred) * s.flexible / totalFlexible;
      } else if (totalPreferred > totalMin) {
        // With minimum 50 and preferred 100 for two children in a room of 160, squeeze is (160 -
        // 100) / (200 - 100) = 0.6 and each gets 80. Below the total minimum it stops at 0, so
        // children keep their minimum and overflow.
        const float squeeze = std::max(0.0f, (available - totalMin) / (totalPreferred - totalMin));
        length = s.min + (s.preferred - s.min) * squeeze;
      }
    }
    lengths.push_back(length);
  }

  float used = spacing * (children.size() - 1);
  for (float length : lengths) used += length;
  const float alignAlong = vertical_ ? childAlignment.y : childAlignment.x;
  const float alignAcross = vertical_ ? childAlignment.x : childAlignment.y;
  // When the children overflow, the maximum with 0 pins the first one to the start whatever the
  // alignment.
  float cursor =
      (vertical_ ? inner.y : inner.x) + std::max(0.0f, (vertical_ ? inner.height : inner.width) - used) * alignAlong;

  for (size_t i = 0; i < children.size(); ++i) {
    SceneObject& child = *children[i];
    const float acrossRoom = vertical_ ? inner.width : inner.height;
    const float acrossOwn = vertical_ ? child.Rect().Width() : child.Rect().Height();
    const float across = fillAcrossAxis ? acrossRoom : acrossOwn;
    const float acrossStart = (vertical_ ? inner.x : inner.y) + (acrossRoom - across) * alignAcross;
    if (vertical_) {
      PlaceChild(child, {acrossStart, cursor}, {across, lengths[i]});
    } else {
      PlaceChild(child, {cursor, acrossStart}, {lengths[i], across});
    }
    cursor += lengths[i] + spacing;
  }
}

}  // namespace glimbo

/*
 * Works out where an object lies from its anchors, pivot, offsets and its parent's rectangle.
 * Nothing is cached: Size asks for the parent's rectangle and WorldMatrix multiplies local
 * matrices, both climbing to the root on each call, so a change to a parent shows at once in
 * everything below. The setters return early on an equal value; otherwise they store the new one
 * and then call Changed to ask for a redraw.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Redraw.h"
#include "engine/core/RedrawRegion.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void RectTransform::Changed() {
  // A whole redraw asked for already covers this change; otherwise a region above confines it.
  if (!Redraw::WholeRequested()) {
    // The search starts at the parent because a region on this object moves with it, and its area
    // after the change could miss the place it left. A region further up keeps its rectangle, so
    // its area can be taken after the change.
    for (const SceneObject* above = owner_.Parent(); above != nullptr; above = above->Parent()) {
      if (const auto* region = above->GetComponent<RedrawRegion>()) {
        Redraw::RequestArea(region->Area());
        return;
      }
    }
  }
  Redraw::Request();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot_ == pivot) return;
  pivot_ = pivot;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (position_ == position) return;
  position_ = position;
  Changed();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  if (sizeDelta_ == size) return;
  sizeDelta_ = size;
  Changed();
}

void RectTransform::SetLocalEulerAngles(Vec3 degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  Changed();
}

void RectTransform::SetLocalScale(Vec3 scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  Changed();
}

void RectTransform::SetAnimationOffset(Vec2 offset) {
  if (animationOffset_ == offset) return;
  animationOffset_ = offset;
  Changed();
}

void RectTransform::StretchToParent(float left, float top, float right, float bottom) {
  SetAnchors({0, 0}, {1, 1});
  SetPivot({0.5f, 0.5f});
  // In a parent 200 wide, left 10 and right 30 give a size delta of -40, so a width of 160, and an
  // offset of -10. The centre then lies 90 from the parent's left edge and the sides at 10 and
  // 170.
  SetSizeDelta({-(left + right), -(top + bottom)});
  SetAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  SetAnchors(anchor, anchor);
  SetPivot(anchor);
  SetAnchoredPosition(position);
  SetSizeDelta(size);
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = owner_.Parent();
  if (parent == nullptr) return {0, 0, 0, 0};
  return parent->Rect().LocalRect();
}

Vec2 RectTransform::Size() const {
  if (owner_.Parent() == nullptr) return sizeDelta_;
  const Rect parent = ParentRect();
  return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Affine RectTransform::LocalMatrix() const {
  if (owner_.Parent() == nullptr) {
    // The root has no parent to anchor to, so only its position and scale count here.
    return Affine::Translation(position_.x, position_.y) * Affine::Scaling(scale_.x, scale_.y);
  }
  const Rect p = ParentRect();
  const Vec2 anchorLo{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
  const Vec2 anchorHi{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
  const Vec2 pivotPoint = anchorLo + (anchorHi - anchorLo) * pivot_ + position_ + animationOffset_;
  // The absolute value keeps the drawing unmirrored: 60 degrees gives 0.5, and 180 gives 1, the
  // same as no turn.
  const double squeezeX = std::abs(std::cos(rotation_.y * M_PI / 180.0));
  const double squeezeY = std::abs(std::cos(rotation_.x * M_PI / 180.0));
  return Affine::Translation(pivotPoint.x, pivotPoint.y) * Affine::Rotation(rotation_.z) *
         Affine::Scaling(scale_.x * squeezeX, scale_.y * squeezeY);
}

Affine RectTransform::WorldMatrix() const {
  const SceneObject* parent = owner_.Parent();
  return parent == nullptr ? LocalMatrix() : parent->Rect().WorldMatrix() * LocalMatrix();
}

Rect RectTransform::WorldBounds() const {
  const Affine m = WorldMatrix();
  const Rect r = LocalRect();
  // Under rotation any corner can be the outermost, so all four are mapped.
  const Vec2 corners[] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                          m.Apply({r.x + r.width, r.y + r.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

float RectTransform::WorldEulerY() const {
  double sum = 0;
  for (const SceneObject* o = &owner_; o != nullptr; o = o->Parent()) sum += o->Rect().rotation_.y;
  // fmod keeps the sign, so a sum of -450 becomes -90 and the next step makes it 270.
  double wrapped = std::fmod(sum, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  return static_cast<float>(wrapped);
}

}  // namespace glimbo

#pragma once
// The rectangle of a scene object inside its parent's rectangle, in layout units with y
// growing downwards. Anchors are fractions of the parent's rectangle ((0,0) its top-left,
// (1,1) its bottom-right); the pivot is a fraction of this rectangle; the position is the
// pivot's offset from the anchor point; sizeDelta is the size beyond the anchors' span.
// A rotation about y (a flip about the vertical axis) is drawn as a horizontal squeeze by
// |cos y|, a rotation about x as a vertical squeeze by |cos x|.
#include "engine/core/Math.h"

namespace glimbo {

class SceneObject;

class RectTransform {
 public:
  explicit RectTransform(SceneObject& owner) : owner_(owner) {}

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return position_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec3 localEulerAngles() const { return rotation_; }
  Vec3 localScale() const { return scale_; }
  // An offset that animations add on top of the laid-out position (a shake, a slide).
  Vec2 animationOffset() const { return animationOffset_; }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size);
  void SetLocalEulerAngles(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetAnimationOffset(Vec2 offset);

  // Conveniences for the common placements.
  void StretchToParent(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // Fixed size at an anchor point of the parent, pivot and anchor the same fraction.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);

  // The size of the rectangle after anchoring to the parent.
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // This rectangle in its own space: the pivot is the origin.
  Rect LocalRect() const;
  // The map from this object's own space to its parent's space.
  Affine LocalMatrix() const;
  // The map from this object's own space to the canvas.
  Affine WorldMatrix() const;
  // The rectangle's bounding box on the canvas.
  Rect WorldBounds() const;
  // Sum of the rotations about the vertical axis of this object and its parents, 0..360.
  float WorldEulerY() const;

 private:
  Rect ParentRect() const;
  void Changed();

  SceneObject& owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 position_{};
  Vec2 sizeDelta_{100, 100};
  Vec3 rotation_{};
  Vec3 scale_{1, 1, 1};
  Vec2 animationOffset_{};
};

}  // namespace glimbo

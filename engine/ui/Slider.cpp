/*
 * Keeps a value within a range and shows it through an optional fill and handle; the setters here
 * all go through SetValueWithoutNotify, which clamps and refreshes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {

void Slider::SetRange(float min, float max) {
  min_ = min;
  // std::clamp needs max to be no less than min.
  max_ = std::max(min, max);
  SetValueWithoutNotify(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, min_, max_);
  Refresh();
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping, so dragging on past an end notifies nobody.
  if (value_ == before) return;
  const auto handlers = handlers_;
  for (const auto& handler : handlers) handler(value_);
}

void Slider::SetFromPoint(Vec2 canvasPoint) {
  const Affine m = Rect().WorldMatrix();
  if (!m.Invertible()) return;
  const Vec2 local = m.Inverse().Apply(canvasPoint);
  const glimbo::Rect r = Rect().LocalRect();
  if (r.width <= 0) return;
  const float fraction = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
  // In a range of 10 to 20, a point a quarter along gives 12.5.
  SetValue(min_ + fraction * (max_ - min_));
}

void Slider::Refresh() {
  const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill_ != nullptr) fill_->SetFillAmount(fraction);
  if (handle_ != nullptr) {
    RectTransform& h = handle_->Rect();
    // Anchoring at the fraction keeps the handle in proportion when its parent is resized.
    h.SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
    h.SetAnchoredPosition({0, 0});
  }
}

}  // namespace glimbo

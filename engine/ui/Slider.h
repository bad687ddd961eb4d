#pragma once
// A horizontal slider from minValue to maxValue. Its fill image shows the value as a fill
// amount and its handle (when set) sits at the value; pressing or dragging sets the value.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PointerTarget.h"

namespace glimbo {

class Image;

class Slider : public Component, public PointerTarget {
 public:
  float value() const { return value_; }
  // Sets the value (clamped) and tells the listeners when it changed.
  void SetValue(float value);
  // Sets the value without telling the listeners (filling a panel from stored state).
  void SetValueWithoutNotify(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void SetFill(Image* fill) {
    fill_ = fill;
    Refresh();
  }
  void SetHandle(SceneObject* handle) {
    handle_ = handle;
    Refresh();
  }
  void AddListener(std::function<void(float)> handler) { handlers_.push_back(std::move(handler)); }

  bool BlocksPointer() const override { return true; }
  bool ReactsToPointer() const override { return interactable_; }
  void PointerDown(Vec2 point) override { SetFromPoint(point); }
  void PointerDrag(Vec2 point) override { SetFromPoint(point); }

 private:
  void SetFromPoint(Vec2 canvasPoint);
  void Refresh();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool interactable_ = true;
  Image* fill_ = nullptr;
  SceneObject* handle_ = nullptr;
  std::vector<std::function<void(float)>> handlers_;
};

}  // namespace glimbo

#pragma once
// A control that runs its click handlers when tapped. It reacts only while interactable and
// while no canvas group above it turns controls off. While pressed the drawing shrinks it a
// little, so a tap is felt.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PointerTarget.h"

namespace glimbo {

class Button : public Component, public PointerTarget {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void AddListener(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  // Runs the click handlers, as a tap does.
  void Click();

  bool BlocksPointer() const override { return true; }
  bool ReactsToPointer() const override { return interactable_; }
  void PointerDown(Vec2) override;
  void PointerUp(Vec2, bool inside) override;
  bool IsPressed() const { return pressed_; }

 protected:
  void OnHidden() override;

 private:
  std::vector<std::function<void()>> handlers_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace glimbo

#include "engine/ui/Button.h"

#include "engine/core/Redraw.h"

namespace glimbo {
void Button::SetInteractable(bool interactable) { Redraw::Assign(interactable_, interactable); }

void Button::Click() {
  // A handler may change the listeners (or hide this button): run a copy.
  const auto handlers = handlers_;
  for (const auto& handler : handlers) handler();
}

void Button::PointerDown(Vec2) { Redraw::Assign(pressed_, true); }

void Button::PointerUp(Vec2, bool inside) {
  Redraw::Assign(pressed_, false);
  if (inside && interactable_) Click();
}

void Button::OnHidden() { Redraw::Assign(pressed_, false); }

}  // namespace glimbo

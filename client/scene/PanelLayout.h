#pragma once
// How the daily card and its panels are laid out: rows stacked as strips across a card, and
// panels whose card has a close control in its corner.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace glimbo {

class SceneObject;

// A strip as wide as the parent less `inset` on each side, `top` below the parent's top.
SceneObject& Band(SceneObject& parent, const std::string& name, float top, float height, float inset = 0);
// The panel's dimmed backdrop and centred card of this size (widgets::Card), with a close
// control in the card's top right corner. Returns the card.
SceneObject& ClosableCard(SceneObject& panel, Vec2 size, std::function<void()> onClose);

}  // namespace glimbo

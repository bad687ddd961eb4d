/*
 * Offers two layout helpers: one stacks strips down a card, the other makes a card that can be
 * closed.
 */
#include "client/scene/PanelLayout.h"

#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

SceneObject& Band(SceneObject& parent, const std::string& name, float top, float height, float inset) {
  SceneObject& band = parent.AddChild(name);
  band.Rect().SetAnchors({0, 0}, {1, 0});
  band.Rect().SetPivot({0.5f, 0});
  // The anchors span the parent's width but share one height, so the width here is a difference
  // and the height absolute: inset 20 in a 600 wide parent gives 560.
  band.Rect().SetSizeDelta({-2 * inset, height});
  band.Rect().SetAnchoredPosition({0, top});
  return band;
}

SceneObject& ClosableCard(SceneObject& panel, Vec2 size, std::function<void()> onClose) {
  const Style& style = Style::Get();
  SceneObject& card = widgets::Card(panel, size);
  widgets::IconButton(card, "CloseButton", "pictures/icons/close", "panel_close_icon", {1, 0}, {-style.gap, style.gap},
                      style.iconButtonSize, std::move(onClose));
  return card;
}

}  // namespace glimbo

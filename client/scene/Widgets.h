#pragma once
// The building blocks every screen is made of, themed through theme keys so a switch between
// day and night repaints them, and labelled through the statement table so a language change
// re-renders them.
#include <functional>
#include <string>

#include "client/presentation/TranslatedStatement.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {

class Button;
class Image;
class InputField;
class Localization;
class ToggleSwitch;

namespace widgets {

// A child that fills its parent, less an inset on each side.
SceneObject& Stretched(SceneObject& parent, const std::string& name, float inset = 0);
// A child of a fixed size at an anchor point of its parent (anchor and pivot alike).
SceneObject& Placed(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);

// A child as wide as its parent less an inset on each side and `height` tall, `offset` below
// the parent's top edge (or above its bottom edge).
SceneObject& Strip(SceneObject& parent, const std::string& name, float offset, float height, float inset = 0,
                   bool fromBottom = false);

// A plain rounded rectangle in a theme colour.
Image& Fill(SceneObject& object, const std::string& colorKey, float radius = 0);
// A picture tinted with a theme colour (an icon).
Image& Picture(SceneObject& object, const std::string& picture, const std::string& colorKey);
// A label in a theme colour.
Text& Label(SceneObject& object, float size, bool bold, const std::string& colorKey,
            TextAlign align = TextAlign::Center);
// A label that shows a statement in the display language.
Localization& Localized(SceneObject& object, TranslatedStatement statement, float size, bool bold,
                        const std::string& colorKey, TextAlign align = TextAlign::Center);

// The text label a localized label writes to.
Text& TextOf(Localization& localized);

// A rounded button with a localized caption.
Button& TextButton(SceneObject& parent, const std::string& name, TranslatedStatement caption,
                   const std::string& faceKey, const std::string& textKey, Vec2 anchor, Vec2 position, Vec2 size,
                   std::function<void()> onClick);
// A round button with an icon.
Button& IconButton(SceneObject& parent, const std::string& name, const std::string& picture, const std::string& iconKey,
                   Vec2 anchor, Vec2 position, float size, std::function<void()> onClick);

// An on/off switch of the given size whose taps call onClick (which sets its new state).
ToggleSwitch& Switch(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                     std::function<void()> onClick);

// A one-line text field with a localized hint while it is empty, holding at most `limit`
// UTF-16 code units.
InputField& TextField(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, TranslatedStatement hint,
                      int limit, bool monospace = false);

// A loading spinner turning in the theme's spinner colour.
SceneObject& Spinner(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float size);

// A panel over everything: a dimmed backdrop that stops taps, and a centred card of the given
// size. Returns the card.
SceneObject& Card(SceneObject& panel, Vec2 size);
// The same card with a close control in its top right corner; the back key closes it too.
SceneObject& ClosableCard(SceneObject& panel, Vec2 size, std::function<void()> onClose);

// Taken apart with a structured binding; a lambda then captures a part by an init-capture
// (`[&manager = manager]`), as clang before 16 cannot capture a binding itself.
template <typename Manager>
struct PanelParts {
  SceneObject& panel;
  Manager& manager;
  SceneObject& card;
};

// A panel of the scene's root run by its manager: the panel object with the manager on it and
// a closable card whose close control calls the manager's `close`. The view fills the card and
// hides the panel when it is built.
template <typename Manager>
PanelParts<Manager> ClosablePanel(SceneObject& root, const std::string& name, Vec2 cardSize, void (Manager::*close)()) {
  SceneObject& panel = root.AddChild(name);
  Manager& manager = panel.AddComponent<Manager>();
  SceneObject& card = ClosableCard(panel, cardSize, [&manager, close] { (manager.*close)(); });
  return {panel, manager, card};
}

}  // namespace widgets
}  // namespace glimbo

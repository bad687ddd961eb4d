/*
 * Supplies the building blocks from which the panels are composed. Stretched, Placed and Strip
 * create a child and set its rectangle; Fill, Picture, Label and Localized add the visible
 * components and a theme colour key; the buttons, switch, text field, spinner and cards combine
 * the two groups. The helpers that add components expect an object without them, usually one fresh
 * from a layout helper. The new objects belong to the scene tree, and callers get references into
 * it.
 */
#include "client/scene/Widgets.h"

#include "client/presentation/Localization.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/presentation/ToggleSwitch.h"
#include "client/scene/Style.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "client/ui/ConstantRotate.h"

namespace glimbo::widgets {
namespace {
// One full turn takes 360 / 300 = 1.2 seconds.
constexpr float kSpinnerDegreesPerSecond = 300;
}  // namespace

// The same inset is applied on all four sides.
SceneObject& Stretched(SceneObject& parent, const std::string& name, float inset) {
  SceneObject& child = parent.AddChild(name);
  child.Rect().StretchToParent(inset, inset, inset, inset);
  return child;
}

SceneObject& Placed(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  SceneObject& child = parent.AddChild(name);
  child.Rect().Place(anchor, position, size);
  return child;
}

// Spans the parent's width less the inset on either side: 400 wide with an inset of 16 gives 368.
// The offset runs inwards from the chosen edge, and since y grows downwards it is negated for a
// strip at the bottom.
SceneObject& Strip(SceneObject& parent, const std::string& name, float offset, float height, float inset,
                   bool fromBottom) {
  SceneObject& child = parent.AddChild(name);
  const float edge = fromBottom ? 1.0f : 0.0f;
  child.Rect().SetAnchors({0, edge}, {1, edge});
  child.Rect().SetPivot({0.5f, edge});
  child.Rect().SetSizeDelta({-2 * inset, height});
  child.Rect().SetAnchoredPosition({0, fromBottom ? -offset : offset});
  return child;
}

// Sets no colour itself; the key goes to the ThemeImageColor beside the image.
Image& Fill(SceneObject& object, const std::string& colorKey, float radius) {
  Image& image = object.AddComponent<Image>();
  image.SetCornerRadius(radius);
  object.AddComponent<ThemeImageColor>(colorKey);
  return image;
}

// Takes no taps, so an icon does not block the button it lies on.
Image& Picture(SceneObject& object, const std::string& picture, const std::string& colorKey) {
  Image& image = object.AddComponent<Image>();
  image.SetPicture(picture);
  image.SetRaycastTarget(false);
  object.AddComponent<ThemeImageColor>(colorKey);
  return image;
}

// Centred vertically whatever `align` says, and left without a text.
Text& Label(SceneObject& object, float size, bool bold, const std::string& colorKey, TextAlign align) {
  Text& text = object.AddComponent<Text>();
  text.SetFontSize(size);
  text.SetBold(bold);
  text.SetAlignment(align, TextAlign::Center);
  object.AddComponent<ThemeTextColor>(colorKey);
  return text;
}

// Label runs first, so the Text is already there when the Localization is added, and TextOf can
// find it.
Localization& Localized(SceneObject& object, TranslatedStatement statement, float size, bool bold,
                        const std::string& colorKey, TextAlign align) {
  Label(object, size, bold, colorKey, align);
  return object.AddComponent<Localization>(statement);
}

// Dereferences without a check, so the localization's object must carry a Text, as Localized
// ensures.
Text& TextOf(Localization& localized) { return *localized.Object().GetComponent<Text>(); }

Button& TextButton(SceneObject& parent, const std::string& name, TranslatedStatement caption,
                   const std::string& faceKey, const std::string& textKey, Vec2 anchor, Vec2 position, Vec2 size,
                   std::function<void()> onClick) {
  SceneObject& object = Placed(parent, name, anchor, position, size);
  Fill(object, faceKey, Style::Get().buttonRadius);
  Button& button = object.AddComponent<Button>();
  button.AddListener(std::move(onClick));
  // The caption is on a child, inset from the button's edges; it keeps to one line and may shrink
  // to the small size.
  Text& text = TextOf(Localized(Stretched(object, "Label", Style::Get().buttonLabelInset), caption,
                                Style::Get().buttonTextSize, true, textKey));
  text.SetMinFontSize(Style::Get().smallSize);
  text.SetWrap(false);
  return button;
}

Button& IconButton(SceneObject& parent, const std::string& name, const std::string& picture, const std::string& iconKey,
                   Vec2 anchor, Vec2 position, float size, std::function<void()> onClick) {
  SceneObject& object = Placed(parent, name, anchor, position, {size, size});
  Button& button = object.AddComponent<Button>();
  button.AddListener(std::move(onClick));
  // The inset grows with the button: a size of 48 and a rate of 0.25 leave 12 on each side and an
  // icon of 24.
  SceneObject& icon = Stretched(object, "Icon", size * Style::Get().iconInsetRate);
  Picture(icon, picture, iconKey);
  return button;
}

// A tap only calls `onClick`; nothing here flips the switch, so the owner has to call SetOn.
ToggleSwitch& Switch(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                     std::function<void()> onClick) {
  SceneObject& object = Placed(parent, name, anchor, position, size);
  Image& track = object.AddComponent<Image>();
  // Half the height as radius gives the track round ends.
  track.SetCornerRadius(size.y / 2);
  auto& toggle = object.AddComponent<ToggleSwitch>();
  toggle.track = &object.AddComponent<ThemeImageColor>(ToggleSwitch::kOffKey);
  object.AddComponent<Button>().AddListener(std::move(onClick));
  // A height of 30 and an inset of 3 give a knob of 24, with the same space above, below and at
  // the off end.
  const float knob = size.y - 2 * toggle.knobInset;
  SceneObject& knobObject = Placed(object, "Knob", {0, 0.5f}, {toggle.knobInset, 0}, {knob, knob});
  Fill(knobObject, "switch_knob", knob / 2).SetRaycastTarget(false);
  toggle.knob = &knobObject;
  // Comes last, after the track and the knob have been assigned.
  toggle.SetOn(false);
  return toggle;
}

InputField& TextField(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, TranslatedStatement hint,
                      int limit, bool monospace) {
  const Style& style = Style::Get();
  SceneObject& field = Placed(parent, name, {0.5f, 0}, position, size);
  Fill(field, "input_bg", style.buttonRadius);
  auto& input = field.AddComponent<InputField>();
  input.SetCharacterLimit(limit);
  // The typed text and the hint have the same inset of 12, so they occupy the same area of the
  // field.
  Text& typed = Label(Stretched(field, "Text", 12), style.bodySize + 2, true, "input_text");
  typed.SetWrap(false);
  typed.SetMonospace(monospace);
  input.SetTextComponent(&typed);
  Text& shown = TextOf(Localized(Stretched(field, "Hint", 12), hint, style.bodySize, false, "input_placeholder"));
  shown.SetWrap(false);
  input.SetPlaceholder(&shown);
  return input;
}

SceneObject& Spinner(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float size) {
  // The outer object keeps the place and size the caller asked for, and only its child is rotated.
  SceneObject& spinner = Placed(parent, name, anchor, position, {size, size});
  // The picture turns about its own centre, wherever the spinner is anchored.
  SceneObject& turning = Stretched(spinner, "Picture");
  Picture(turning, "pictures/icons/spinner", "spinner");
  auto& turn = turning.AddComponent<ConstantRotate>();
  turn.rectTransform = &turning.Rect();
  turn.rotateSpeed = kSpinnerDegreesPerSecond;
  turn.clockWise = true;
  return spinner;
}

SceneObject& Card(SceneObject& panel, Vec2 size) {
  panel.Rect().StretchToParent();
  // The dim covers the whole panel and takes taps, so those beside the card do not reach what lies
  // behind.
  Image& dim = Fill(panel, "panel_dim");
  dim.SetRaycastTarget(true);
  SceneObject& card = Placed(panel, "Card", {0.5f, 0.5f}, {0, 0}, size);
  Fill(card, "panel_bg", Style::Get().panelRadius);
  return card;
}

SceneObject& ClosableCard(SceneObject& panel, Vec2 size, std::function<void()> onClose) {
  const Style& style = Style::Get();
  SceneObject& card = Card(panel, size);
  // The back key and the close button run the same action. It is copied here and moved into the
  // button afterwards; the other way round, the back key could be left with an emptied function.
  panel.AddComponent<BackKeyTarget>(onClose);
  IconButton(card, "CloseButton", "pictures/icons/close", "panel_close_icon", {1, 0}, {-style.gap, style.gap},
             style.iconButtonSize, std::move(onClose));
  return card;
}

}  // namespace glimbo::widgets

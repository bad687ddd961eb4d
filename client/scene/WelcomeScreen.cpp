/*
 * Builds a fixed screen with literal sizes and colours, and a button whose taps are counted in the
 * status line.
 */
#include "client/scene/WelcomeScreen.h"

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// Positions are taken from the middle of the parent's top edge.
Text& AddLabel(SceneObject& parent, const std::string& name, const std::string& text, float size, bool bold,
               Vec2 position, Vec2 box, Color color) {
  SceneObject& object = parent.AddChild(name);
  object.Rect().Place({0.5f, 0}, position, box);
  Text& label = object.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetBold(bold);
  label.SetColor(color);
  return label;
}

}  // namespace

void WelcomeScreen::Build(SceneObject& root) {
  // The parsed colour is dereferenced unchecked, so the literal has to be a valid hex colour.
  const Color ink = *Color::FromHex("#1E1F24");
  SceneObject& screen = root.AddChild("Welcome");
  screen.Rect().StretchToParent();
  screen.AddComponent<Image>().SetColor(*Color::FromHex("#F7F5F0"));

  AddLabel(screen, "Title", "GLIMBO", 28, true, {0, 120}, {388, 48}, ink);
  Text& status = AddLabel(screen, "Status", "Find the hidden word in six guesses.", 16, false, {0, 200}, {388, 60},
                          *Color::FromHex("#6B6E76"));

  SceneObject& buttonObject = screen.AddChild("PlayButton");
  buttonObject.Rect().Place({0.5f, 0}, {0, 300}, {240, 56});
  Image& face = buttonObject.AddComponent<Image>();
  face.SetColor(*Color::FromHex("#3D7BF7"));
  face.SetCornerRadius(12);
  Button& button = buttonObject.AddComponent<Button>();
  // As large as the button, so the caption is centred on its face.
  AddLabel(buttonObject, "Label", "PLAY", 20, true, {0, 0}, {240, 56}, Color::White());

  // The count must outlive Build; the listener shares its ownership, and copies of the listener
  // share one count.
  auto taps = std::make_shared<int>(0);
  // `status` is held by reference, so the label must exist for as long as the button can be
  // tapped.
  button.AddListener([&status, taps] {
    *taps += 1;
    // Gives "Tapped 1 time", then "Tapped 2 times".
    status.SetText("Tapped " + std::to_string(*taps) + (*taps == 1 ? " time" : " times"));
  });
}

}  // namespace glimbo

/*
 * Builds a fixed tree of scene objects under a given root and later moves two of them. File-local
 * helpers do the repeated work: one places a named child by position and size, one gives an object
 * a coloured image, and one gives it a bold label. Jump reaches the title by the path and child
 * order that Build laid down, so it needs a root that Build has already filled.
 */
#include "tests/engine/canvas/PainterScene.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/RedrawRegion.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

SceneObject& Placed(SceneObject& parent, const char* name, const Rect& r) {
  SceneObject& object = parent.AddChild(name);
  object.Rect().Place({0, 0}, {r.x, r.y}, {r.width, r.height});
  return object;
}

// The hex string must be one that FromHex can parse, because the result is dereferenced without a
// test.
Image& Filled(SceneObject& object, const char* hex, float cornerRadius = 0) {
  Image& image = object.AddComponent<Image>();
  image.SetColor(*Color::FromHex(hex));
  image.SetCornerRadius(cornerRadius);
  return image;
}

Text& Written(SceneObject& object, const char* text, float size, bool wrap) {
  Text& label = object.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetBold(true);
  label.SetWrap(wrap);
  label.SetColor(*Color::FromHex("#1E1F24"));
  return label;
}

}  // namespace

void PainterScene::Build(SceneObject& root) {
  SceneObject& screen = root.AddChild("Screen");
  screen.Rect().StretchToParent();
  Filled(screen, "#F7F5F0");

  Filled(Placed(screen, "Card", {16, 16, 120, 70}), "#3D7BF7", 14);
  SceneObject& outlined = Placed(screen, "Outlined", {16, 96, 120, 40});
  Filled(outlined, "#FFFFFF", 8).SetOutline(3, *Color::FromHex("#1E1F24"));
  Written(Placed(outlined, "Caption", {0, 0, 120, 40}), "Año", 20, false);

  Filled(Placed(screen, "Star", {150, 12, 84, 84}), "#D83A3A").SetPicture("pictures/icons/star");
  Image& flag = Filled(Placed(screen, "Flag", {244, 16, 64, 64}), "#FFFFFF");
  flag.SetPicture("pictures/languages/Turkish");
  flag.SetTinted(false);

  // The radius of 32 is half the 64-unit side, which makes the clip a circle. The child spans -28
  // to 92 on both axes, 28 past its parent on every side, so the mask alone decides the visible
  // shape.
  SceneObject& round = Placed(screen, "Round", {244, 96, 64, 64});
  round.AddComponent<RectMask>(32);
  Filled(Placed(round, "Behind", {-28, -28, 120, 120}), "#2E9E5B");

  SceneObject& turned = Placed(screen, "Turned", {160, 110, 60, 30});
  turned.Rect().SetLocalEulerAngles({0, 0, 15});
  turned.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Filled(turned, "#7A3DF7", 6);

  Text& label = Written(Placed(screen, "Label", kLabel), "Größenänderung", 18, false);
  label.SetAlignment(TextAlign::Start, TextAlign::Center);
  Text& words = Written(Placed(screen, "Words", kWords),
                        "Çalışkan öğrenciler Iğdır'da; große Äpfel für Jürgen; mañana niños en España", 17, true);
  words.SetAlignment(TextAlign::Start, TextAlign::Start);

  SceneObject& title = Placed(screen, "Title", {16, 276, 84, 36});
  // The margin must cover how far Jump moves a tile: an offset of 5 against a gap of 2 leaves the
  // title's box by 3, within 8.
  title.AddComponent<RedrawRegion>().margin = 8;
  for (const char* letter : {"G", "O"}) {
    // Tiles 32 wide at 4 and 48 end at 36 and 80, leaving 4 free at each end of the 84-unit title.
    SceneObject& tile = Placed(title, "Tile", {letter[0] == 'G' ? 4.0f : 48.0f, 2, 32, 32});
    Filled(tile, "#C9B458", 5);
    Written(Placed(tile, "Letter", {0, 0, 32, 32}), letter, 20, false);
  }
}

void PainterScene::Jump(SceneObject& root) {
  SceneObject& title = *root.Find("Screen/Title");
  // Child 0 is the G tile and child 1 the O tile, in the order Build added them.
  title.Child(0).Rect().SetAnimationOffset({0, -5});
  title.Child(1).Rect().SetLocalScale({1.15f, 1.15f, 1});
}

}  // namespace glimbo

/*
 * Turns each language's key rows into a layout of KeyBox objects and puts all the layouts in one
 * keyboard object. ReadLayout splits the content into tokens, LetterKeyWidth fits the widest row
 * to the keyboard's width, and AddLayout and AddKey place rows and keys from these numbers. Build
 * then measures the tallest layout, so it has to add every layout before it sets the height of the
 * keyboard and of the area around it. The manager receives the layouts, and the scaler receives
 * the height, the canvas and the layout element it works with.
 */
#include "client/scene/KeyboardView.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/play/KeyBox.h"
#include "client/play/KeyboardManager.h"
#include "client/play/KeyboardScaler.h"
#include "client/play/PhysicalKeyInput.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignTable.h"
#include "client/ui/ConstantRotate.h"
#include "common/ContentFiles.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// These words in a layout file stand for the special keys and must match exactly, including case.
// They also become the names of the key objects.
constexpr const char* kEnterToken = "ENTER";
constexpr const char* kBackspaceToken = "BACKSPACE";

// The values used for drawing and placing keys, read once so that the helpers below need no table.
// The scaling and key press values are read from the table in Build.
struct KeyboardLook {
  explicit KeyboardLook(const DesignTable& v)
      : width(v.Get<float>("width")),
        bottomMargin(v.Get<float>("bottomMargin")),
        keyHeight(v.Get<float>("keyHeight")),
        keyGap(v.Get<float>("keyGap")),
        rowGap(v.Get<float>("rowGap")),
        specialKeyWidth(v.Get<float>("specialKeyWidth")),
        cornerRadius(v.Get<float>("cornerRadius")),
        captionSize(v.Get<float>("captionSize")),
        enterCaption(v.Get<std::string>("enterCaption")),
        enterCaptionSize(v.Get<float>("enterCaptionSize")),
        iconSize(v.Get<float>("iconSize")),
        backspaceIcon(v.Get<std::string>("backspaceIcon")),
        waitingIcon(v.Get<std::string>("waitingIcon")),
        waitingIconDegreesPerSecond(v.Get<float>("waitingIconDegreesPerSecond")) {}

  float width, bottomMargin, keyHeight, keyGap, rowGap, specialKeyWidth, cornerRadius, captionSize;
  std::string enterCaption;
  float enterCaptionSize, iconSize;
  std::string backspaceIcon, waitingIcon;
  float waitingIconDegreesPerSecond;
};

using Rows = std::vector<std::vector<std::string>>;

// Splits each line at whitespace, so "ENTER Z X BACKSPACE" gives four keys and a longer token
// stays one key.
Rows ReadLayout(const std::string& language) {
  Rows rows;
  for (const std::string& line : ReadLines(content::KeyboardFile(Resources::Root(), language))) {
    std::istringstream tokens(line);
    std::vector<std::string> row;
    for (std::string token; tokens >> token;) row.push_back(token);
    // Skipping blank lines matters later: for an empty row `size() - 1` would wrap around and the
    // width would be divided by zero units.
    if (!row.empty()) rows.push_back(row);
  }
  if (rows.empty()) throw std::runtime_error("the keyboard layout of " + language + " is missing or empty");
  return rows;
}

bool IsSpecial(const std::string& token) { return token == kEnterToken || token == kBackspaceToken; }

// Width of a key in units of a letter key.
float Units(const std::string& token, const KeyboardLook& look) { return IsSpecial(token) ? look.specialKeyWidth : 1; }

// The width of a letter key so the widest row of the layout fills the keyboard's width.
float LetterKeyWidth(const Rows& rows, const KeyboardLook& look) {
  // Every row sets a limit and the smallest wins. For a width of 400 and gaps of 4, ten letters
  // allow (400 - 36) / 10 = 36.4; seven letters with two special keys of 1.5 units allow (400 -
  // 32) / 10 = 36.8. The letter key becomes 36.4 wide.
  float width = look.width;
  for (const auto& row : rows) {
    float units = 0;
    for (const auto& token : row) units += Units(token, look);
    width = std::min(width, (look.width - look.keyGap * static_cast<float>(row.size() - 1)) / units);
  }
  return width;
}

Image& AddIcon(SceneObject& key, const std::string& name, const std::string& picture, const KeyboardLook& look) {
  SceneObject& object = key.AddChild(name);
  object.Rect().Place({0.5f, 0.5f}, {0, 0}, {look.iconSize, look.iconSize});
  Image& icon = object.AddComponent<Image>();
  icon.SetPicture(picture);
  // Lets a tap on the picture reach the key's button instead of stopping at the icon.
  icon.SetRaycastTarget(false);
  object.AddComponent<ThemeImageColor>("keyboard_empty_text");
  return icon;
}

void AddKey(SceneObject& row, const std::string& token, float x, float width, const KeyboardLook& look) {
  SceneObject& object = row.AddChild(token);
  object.Rect().Place({0, 0}, {x, 0}, {width, look.keyHeight});
  KeyBox& key = object.AddComponent<KeyBox>();
  key.background = &object.AddComponent<Image>();
  key.background->SetCornerRadius(look.cornerRadius);
  key.backgroundThemeImageColor = &object.AddComponent<ThemeImageColor>("keyboard_empty_bg");
  // The listener refers to the KeyBox itself, so that component must stay in place for as long as
  // the button can fire.
  object.AddComponent<Button>().AddListener([&key] { key.OnClick(); });

  // Every key gets a caption, even backspace, where it stays without text, so letterText is set
  // for all of them.
  SceneObject& caption = object.AddChild("Caption");
  caption.Rect().StretchToParent();
  key.letterText = &caption.AddComponent<Text>();
  key.letterText->SetBold(true);
  key.letterText->SetWrap(false);
  key.letterText->SetFontSize(look.captionSize);
  key.letterThemeImageColor = &caption.AddComponent<ThemeTextColor>("keyboard_empty_text");

  if (token == kEnterToken) {
    key.keyType = KeyType::Enter;
    key.letterText->SetText(look.enterCaption);
    // Replaces the general caption size set above, so it has to come after it.
    key.letterText->SetFontSize(look.enterCaptionSize);
    key.iconImage = &AddIcon(object, "WaitingIcon", look.waitingIcon, look);
    auto& spin = key.iconImage->Object().AddComponent<ConstantRotate>();
    spin.rectTransform = &key.iconImage->Rect();
    spin.rotateSpeed = look.waitingIconDegreesPerSecond;
    spin.clockWise = true;
    // Enter starts with its caption showing and the spinning icon hidden; iconImage is the handle
    // for bringing the icon up.
    key.iconImage->Object().Hide();
  } else if (token == kBackspaceToken) {
    key.keyType = KeyType::Backspace;
    key.iconImage = &AddIcon(object, "Icon", look.backspaceIcon, look);
  } else {
    key.letterText->SetText(token);
  }
}

// Uses one letter width for all rows of the language, so shorter rows are narrower and sit centred
// instead of being stretched.
SceneObject& AddLayout(SceneObject& keyboard, const std::string& language, const KeyboardLook& look) {
  const Rows rows = ReadLayout(language);
  const float letterWidth = LetterKeyWidth(rows, look);
  SceneObject& layout = keyboard.AddChild(language);
  layout.Rect().StretchToParent();
  for (size_t r = 0; r < rows.size(); ++r) {
    // The row's full width is needed before its keys are placed, because the row is centred by it.
    // Nine letters of 36.4 with gaps of 4 take 32 + 327.6 = 359.6, which leaves 20.2 on each side
    // of a width of 400.
    float rowWidth = look.keyGap * static_cast<float>(rows[r].size() - 1);
    for (const auto& token : rows[r]) rowWidth += Units(token, look) * letterWidth;
    SceneObject& row = layout.AddChild("Row" + std::to_string(r));
    // Rows go down by a key height and a gap: with 50 and 8, row 2 starts at 116.
    row.Rect().Place({0.5f, 0}, {0, static_cast<float>(r) * (look.keyHeight + look.rowGap)},
                     {rowWidth, look.keyHeight});
    float x = 0;
    for (const auto& token : rows[r]) {
      const float width = Units(token, look) * letterWidth;
      AddKey(row, token, x, width, look);
      x += width + look.keyGap;
    }
  }
  return layout;
}

// Takes each child of the keyboard for a layout and each child of a layout for a row, so nothing
// else may be added to them before this runs. Three rows of 50 with gaps of 8 give 150 + 16 = 166;
// without layouts the result is 0.
float NormalHeight(const SceneObject& keyboard, const KeyboardLook& look) {
  int rows = 0;
  for (const auto& layout : keyboard.Children()) rows = std::max(rows, layout->ChildCount());
  return static_cast<float>(rows) * look.keyHeight + static_cast<float>(std::max(rows - 1, 0)) * look.rowGap;
}

}  // namespace

KeyboardManager& KeyboardView::Build(SceneObject& parent) {
  const DesignTable values("ui/keyboard");
  const KeyboardLook look(values);

  SceneObject& area = parent.AddChild("KeyboardArea");
  SceneObject& keyboard = area.AddChild("Keyboard");
  KeyboardManager& manager = keyboard.AddComponent<KeyboardManager>();
  for (std::string_view language : kLanguageNames) {
    // Containers are stored in the order of kLanguageNames. The layouts lie on top of each other
    // and none is hidden here.
    manager.keyboardContainers.push_back(&AddLayout(keyboard, std::string(language), look));
  }

  // One height serves all languages, so the space reserved for the keyboard does not depend on
  // which layout is in use.
  const float height = NormalHeight(keyboard, look);
  area.Rect().SetAnchors({0, 1}, {1, 1});
  area.Rect().SetPivot({0.5f, 1});
  // Offsets grow downwards, so the negative margin lifts the area off the bottom edge it is
  // anchored to.
  area.Rect().SetAnchoredPosition({0, -look.bottomMargin});
  area.Rect().SetSizeDelta({0, height});
  LayoutElement& reserved = area.AddComponent<LayoutElement>();
  reserved.SetMinHeight(height);
  reserved.SetPreferredHeight(height);

  // The keyboard keeps its full height and is squeezed by its scale towards the area's bottom
  // edge (where the thumbs are), while the area reserves only the squeezed height.
  keyboard.Rect().SetAnchors({0, 1}, {1, 1});
  keyboard.Rect().SetPivot({0.5f, 1});
  keyboard.Rect().SetAnchoredPosition({0, 0});
  keyboard.Rect().SetSizeDelta({0, height});
  KeyboardScaler& scaler = keyboard.AddComponent<KeyboardScaler>();
  scaler.normalHeight = height;
  scaler.startToScaleDownAtCanvasHeight = values.Get<float>("startToScaleDownAtCanvasHeight");
  scaler.minimumScale = values.Get<float>("minimumScale");
  // Climbs to the topmost object and takes it as the canvas, so `parent` must already be attached
  // to the scene when Build runs.
  SceneObject* canvas = &parent;
  while (canvas->Parent() != nullptr) canvas = canvas->Parent();
  scaler.canvas = &canvas->Rect();
  scaler.keyboardLayoutElement = &reserved;

  keyboard.AddComponent<PhysicalKeyInput>().pressSeconds = values.Get<float>("pressSeconds");
  return manager;
}

}  // namespace glimbo

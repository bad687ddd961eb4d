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
#include "client/scene/DesignValues.h"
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

constexpr const char* kFile = "ui/keyboard";
constexpr const char* kEnterToken = "ENTER";
constexpr const char* kBackspaceToken = "BACKSPACE";

struct Style {
  explicit Style(const DesignValues& v)
      : width(DesignValues::Get<float>(v, "width", kFile)),
        bottomMargin(DesignValues::Get<float>(v, "bottomMargin", kFile)),
        keyHeight(DesignValues::Get<float>(v, "keyHeight", kFile)),
        keyGap(DesignValues::Get<float>(v, "keyGap", kFile)),
        rowGap(DesignValues::Get<float>(v, "rowGap", kFile)),
        specialKeyWidth(DesignValues::Get<float>(v, "specialKeyWidth", kFile)),
        cornerRadius(DesignValues::Get<float>(v, "cornerRadius", kFile)),
        captionSize(DesignValues::Get<float>(v, "captionSize", kFile)),
        enterCaption(DesignValues::Get<std::string>(v, "enterCaption", kFile)),
        enterCaptionSize(DesignValues::Get<float>(v, "enterCaptionSize", kFile)),
        iconSize(DesignValues::Get<float>(v, "iconSize", kFile)),
        backspaceIcon(DesignValues::Get<std::string>(v, "backspaceIcon", kFile)),
        waitingIcon(DesignValues::Get<std::string>(v, "waitingIcon", kFile)),
        waitingIconDegreesPerSecond(DesignValues::Get<float>(v, "waitingIconDegreesPerSecond", kFile)) {}

  float width, bottomMargin, keyHeight, keyGap, rowGap, specialKeyWidth, cornerRadius, captionSize;
  std::string enterCaption;
  float enterCaptionSize, iconSize;
  std::string backspaceIcon, waitingIcon;
  float waitingIconDegreesPerSecond;
};

using Rows = std::vector<std::vector<std::string>>;

Rows ReadLayout(const std::string& language) {
  Rows rows;
  for (const std::string& line : ReadLines(content::KeyboardFile(Resources::Root(), language))) {
    std::istringstream tokens(line);
    std::vector<std::string> row;
    for (std::string token; tokens >> token;) row.push_back(token);
    if (!row.empty()) rows.push_back(row);
  }
  if (rows.empty()) throw std::runtime_error("the keyboard layout of " + language + " is missing or empty");
  return rows;
}

bool IsSpecial(const std::string& token) { return token == kEnterToken || token == kBackspaceToken; }

// Width of a key in units of a letter key.
float Units(const std::string& token, const Style& style) { return IsSpecial(token) ? style.specialKeyWidth : 1; }

// The width of a letter key so the widest row of the layout fills the keyboard's width.
float LetterKeyWidth(const Rows& rows, const Style& style) {
  float width = style.width;
  for (const auto& row : rows) {
    float units = 0;
    for (const auto& token : row) units += Units(token, style);
    width = std::min(width, (style.width - style.keyGap * static_cast<float>(row.size() - 1)) / units);
  }
  return width;
}

Image& AddIcon(SceneObject& key, const std::string& name, const std::string& picture, const Style& style) {
  SceneObject& object = key.AddChild(name);
  object.Rect().Place({0.5f, 0.5f}, {0, 0}, {style.iconSize, style.iconSize});
  Image& icon = object.AddComponent<Image>();
  icon.SetPicture(picture);
  icon.SetRaycastTarget(false);
  object.AddComponent<ThemeImageColor>("keyboard_empty_text");
  return icon;
}

void AddKey(SceneObject& row, const std::string& token, float x, float width, const Style& style) {
  SceneObject& object = row.AddChild(token);
  object.Rect().Place({0, 0}, {x, 0}, {width, style.keyHeight});
  KeyBox& key = object.AddComponent<KeyBox>();
  key.background = &object.AddComponent<Image>();
  key.background->SetCornerRadius(style.cornerRadius);
  key.backgroundThemeImageColor = &object.AddComponent<ThemeImageColor>("keyboard_empty_bg");
  object.AddComponent<Button>().AddListener([&key] { key.OnClick(); });

  SceneObject& caption = object.AddChild("Caption");
  caption.Rect().StretchToParent();
  key.letterText = &caption.AddComponent<Text>();
  key.letterText->SetBold(true);
  key.letterText->SetWrap(false);
  key.letterText->SetFontSize(style.captionSize);
  key.letterThemeImageColor = &caption.AddComponent<ThemeTextColor>("keyboard_empty_text");

  if (token == kEnterToken) {
    key.keyType = KeyType::Enter;
    key.letterText->SetText(style.enterCaption);
    key.letterText->SetFontSize(style.enterCaptionSize);
    key.iconImage = &AddIcon(object, "WaitingIcon", style.waitingIcon, style);
    auto& spin = key.iconImage->Object().AddComponent<ConstantRotate>();
    spin.rectTransform = &key.iconImage->Rect();
    spin.rotateSpeed = style.waitingIconDegreesPerSecond;
    spin.clockWise = true;
    key.iconImage->Object().Hide();
  } else if (token == kBackspaceToken) {
    key.keyType = KeyType::Backspace;
    key.iconImage = &AddIcon(object, "Icon", style.backspaceIcon, style);
  } else {
    key.letterText->SetText(token);
  }
}

SceneObject& AddLayout(SceneObject& keyboard, const std::string& language, const Style& style) {
  const Rows rows = ReadLayout(language);
  const float letterWidth = LetterKeyWidth(rows, style);
  SceneObject& layout = keyboard.AddChild(language);
  layout.Rect().StretchToParent();
  for (size_t r = 0; r < rows.size(); ++r) {
    float rowWidth = style.keyGap * static_cast<float>(rows[r].size() - 1);
    for (const auto& token : rows[r]) rowWidth += Units(token, style) * letterWidth;
    SceneObject& row = layout.AddChild("Row" + std::to_string(r));
    row.Rect().Place({0.5f, 0}, {0, static_cast<float>(r) * (style.keyHeight + style.rowGap)},
                     {rowWidth, style.keyHeight});
    float x = 0;
    for (const auto& token : rows[r]) {
      const float width = Units(token, style) * letterWidth;
      AddKey(row, token, x, width, style);
      x += width + style.keyGap;
    }
  }
  return layout;
}

float NormalHeight(const SceneObject& keyboard, const Style& style) {
  int rows = 0;
  for (const auto& layout : keyboard.Children()) rows = std::max(rows, layout->ChildCount());
  return static_cast<float>(rows) * style.keyHeight + static_cast<float>(std::max(rows - 1, 0)) * style.rowGap;
}

}  // namespace

KeyboardManager& KeyboardView::Build(SceneObject& parent) {
  const auto values = DesignValues::Read(kFile);
  const Style style(values);

  SceneObject& area = parent.AddChild("KeyboardArea");
  SceneObject& keyboard = area.AddChild("Keyboard");
  KeyboardManager& manager = keyboard.AddComponent<KeyboardManager>();
  for (std::string_view language : kLanguageNames) {
    manager.keyboardContainers.push_back(&AddLayout(keyboard, std::string(language), style));
  }

  const float height = NormalHeight(keyboard, style);
  area.Rect().SetAnchors({0, 1}, {1, 1});
  area.Rect().SetPivot({0.5f, 1});
  area.Rect().SetAnchoredPosition({0, -style.bottomMargin});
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
  scaler.startToScaleDownAtCanvasHeight = DesignValues::Get<float>(values, "startToScaleDownAtCanvasHeight", kFile);
  scaler.minimumScale = DesignValues::Get<float>(values, "minimumScale", kFile);
  SceneObject* canvas = &parent;
  while (canvas->Parent() != nullptr) canvas = canvas->Parent();
  scaler.canvas = &canvas->Rect();
  scaler.keyboardLayoutElement = &reserved;

  keyboard.AddComponent<PhysicalKeyInput>().pressSeconds = DesignValues::Get<float>(values, "pressSeconds", kFile);
  return manager;
}

}  // namespace glimbo

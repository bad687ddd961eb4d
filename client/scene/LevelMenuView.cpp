#include "client/scene/LevelMenuView.h"

#include "client/game/SingleplayerButton.h"
#include "client/game/SingleplayerMenuManager.h"
#include "client/presentation/Localization.h"
#include "client/scene/DesignValues.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/levelmenu";

Localization& Line(SceneObject& face, const std::string& name, TranslatedStatement statement, float top, float height,
                   float size, bool bold, const std::string& colorKey) {
  SceneObject& line = widgets::Strip(face, name, top, height, Style::Get().margin);
  return widgets::Localized(line, statement, size, bold, colorKey, TextAlign::Start);
}

void LengthButton(SceneObject& list, int letterCount, float top, float height, float barHeight) {
  const Style& style = Style::Get();
  SceneObject& object = widgets::Strip(list, "Button_" + std::to_string(letterCount), top, height, style.margin);
  auto& button = object.AddComponent<SingleplayerButton>();
  button.letterCount = letterCount;
  object.AddComponent<Button>().AddListener([&button] { button.OnButtonClicked(); });

  SceneObject& activated = widgets::Stretched(object, "Activated");
  widgets::Fill(activated, "card_bg", style.panelRadius);
  button.activatedButton = &activated;
  button.activatedButtonText =
      &Line(activated, "Title", TranslatedStatement::SingleplayerButtonUppercase, style.margin, 28, style.headerSize, true, "card_text");
  button.activatedButtonDescriptionText = &Line(activated, "Progress", TranslatedStatement::SingleplayerButtonSliderText,
                                                style.margin + 34, 22, style.bodySize, false, "card_muted_text");
  SceneObject& bar = widgets::Strip(activated, "Bar", style.margin, barHeight, style.margin, true);
  widgets::Fill(bar, "progress_bar_bg", barHeight / 2).SetRaycastTarget(false);
  Image& fill = widgets::Fill(widgets::Stretched(bar, "Fill"), "progress_bar_fill", barHeight / 2);
  fill.SetRaycastTarget(false);
  button.completedSlider = &bar.AddComponent<Slider>();
  button.completedSlider->SetInteractable(false);
  button.completedSlider->SetFill(&fill);

  SceneObject& locked = widgets::Stretched(object, "Locked");
  widgets::Fill(locked, "secondary_button_bg", style.panelRadius);
  button.lockedButton = &locked;
  button.lockedButtonText =
      &Line(locked, "Title", TranslatedStatement::SingleplayerButtonUppercase, style.margin, 28, style.headerSize, true, "card_muted_text");
  button.lockedButtonDescriptionText = &Line(locked, "Hint", TranslatedStatement::SingleplayerButtonLockedText,
                                             style.margin + 34, 44, style.smallSize, false, "card_muted_text");
  widgets::TextOf(*button.lockedButtonDescriptionText).SetWrap(true);
  button.notAvailableDescriptionText = &Line(locked, "NotAvailable", TranslatedStatement::SingleplayerButtonNotAvailableText,
                                             style.margin + 34, 44, style.smallSize, false, "card_muted_text");
  SceneObject& lock = widgets::Placed(locked, "Lock", {1, 0}, {-style.margin, style.margin}, {28, 28});
  button.lockImage = &widgets::Picture(lock, "pictures/icons/lock", "lock_icon");
}

}  // namespace

SingleplayerMenuManager& LevelMenuView::Build(SceneObject& root) {
  const auto values = DesignValues::Read(kFile);
  const Style& style = Style::Get();
  SceneObject& panel = widgets::Stretched(root, "LevelMenu");
  widgets::Fill(panel, "background");
  auto& manager = panel.AddComponent<SingleplayerMenuManager>();

  const float header = DesignValues::Get<float>(values, "headerHeight", kFile);
  widgets::IconButton(panel, "BackButton", "pictures/icons/back", "icon", {0, 0}, {style.gap, (header - style.iconButtonSize) / 2},
                      style.iconButtonSize, [&manager] { manager.BackClicked(); });
  panel.AddComponent<BackKeyTarget>([&manager] { manager.BackClicked(); });
  SceneObject& title = widgets::Placed(panel, "Title", {0.5f, 0}, {0, 0}, {260, header});
  widgets::Localized(title, TranslatedStatement::SingleplayerHeaderUppercase, style.headerSize, true, "header_text");

  const float height = DesignValues::Get<float>(values, "buttonHeight", kFile);
  const float barHeight = DesignValues::Get<float>(values, "barHeight", kFile);
  float top = header + style.gap;
  for (int length : DesignValues::Get<std::vector<int>>(values, "lengths", kFile)) {
    LengthButton(panel, length, top, height, barHeight);
    top += height + style.wideGap;
  }
  panel.Hide();
  return manager;
}

}  // namespace glimbo

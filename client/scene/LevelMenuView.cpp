/*
 * Builds the menu of word lengths: a header with back button and title, then one card for each
 * number in the table's "lengths". Every card carries two complete faces over the same area, one
 * for an open length and one for a locked one, and hands both to its SingleplayerButton together
 * with their texts. Neither face is hidden here. A click on a card goes to its SingleplayerButton,
 * while leaving the menu goes through the SingleplayerMenuManager.
 */
#include "client/scene/LevelMenuView.h"

#include "client/game/SingleplayerButton.h"
#include "client/game/SingleplayerMenuManager.h"
#include "client/presentation/Localization.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace glimbo {
namespace {

// A line of a card from its left margin; `endRoom` keeps clear of what sits at its right end.
Localization& Line(SceneObject& face, const std::string& name, TranslatedStatement statement, float top, float height,
                   float size, bool bold, const std::string& colorKey, float endRoom = 0) {
  // The line is anchored across the whole face, so its size is given as what to take off: on a
  // face of 400 with a margin of 20 and an endRoom of 40, it is 400 - 40 - 40 = 320 wide and runs
  // from 20 to 340.
  const float margin = Style::Get().margin;
  SceneObject& line = face.AddChild(name);
  line.Rect().SetAnchors({0, 0}, {1, 0});
  line.Rect().SetPivot({0, 0});
  line.Rect().SetSizeDelta({-2 * margin - endRoom, height});
  line.Rect().SetAnchoredPosition({margin, top});
  Localization& localized = widgets::Localized(line, statement, size, bold, colorKey, TextAlign::Start);
  // Long titles (German names a length in three words) shrink to stay on one line.
  if (bold) {
    // `bold` doubles as the sign of a title, so a line that has to wrap must be passed as not
    // bold.
    widgets::TextOf(localized).SetWrap(false);
    widgets::TextOf(localized).SetMinFontSize(Style::Get().bodySize);
  }
  return localized;
}

// The caller steps from card to card by the same "buttonHeight" that is read here, so both must
// keep using one key.
void LengthButton(SceneObject& list, int letterCount, float top, const DesignTable& values) {
  const Style& style = Style::Get();
  const float height = values.Get<float>("buttonHeight");
  const float barHeight = values.Get<float>("barHeight");
  const float titleHeight = values.Get<float>("cardTitleHeight");
  // The line under the title, below the title's top.
  const float lineTop = style.margin + values.Get<float>("secondLineOffset");
  const float hintHeight = values.Get<float>("hintHeight");
  const float lock = values.Get<float>("lockSize");
  SceneObject& object = widgets::Strip(list, "Button_" + std::to_string(letterCount), top, height, style.margin);
  auto& button = object.AddComponent<SingleplayerButton>();
  button.letterCount = letterCount;
  object.AddComponent<Button>().AddListener([&button] { button.OnButtonClicked(); });

  SceneObject& activated = widgets::Stretched(object, "Activated");
  widgets::Fill(activated, "card_bg", style.panelRadius);
  button.activatedButton = &activated;
  button.activatedButtonText = &Line(activated, "Title", TranslatedStatement::SingleplayerButtonUppercase, style.margin,
                                     titleHeight, style.headerSize, true, "card_text");
  // Starts at the same lineTop as the locked face's hint, so the second line sits at one height on
  // both faces: a margin of 20 and an offset of 34 put it at 54.
  button.activatedButtonDescriptionText =
      &Line(activated, "Progress", TranslatedStatement::SingleplayerButtonSliderText, lineTop,
            values.Get<float>("progressHeight"), style.bodySize, false, "card_muted_text");
  SceneObject& bar = widgets::Strip(activated, "Bar", style.margin, barHeight, style.margin, true);
  widgets::Fill(bar, "progress_bar_bg", barHeight / 2).SetRaycastTarget(false);
  Image& fill = widgets::Fill(widgets::Stretched(bar, "Fill"), "progress_bar_fill", barHeight / 2);
  fill.SetRaycastTarget(false);
  button.completedSlider = &bar.AddComponent<Slider>();
  // The slider is used as a progress display. It takes no input, and with raycasts off on both bar
  // images a tap there still reaches the card's button.
  button.completedSlider->SetInteractable(false);
  button.completedSlider->SetFill(&fill);

  SceneObject& locked = widgets::Stretched(object, "Locked");
  widgets::Fill(locked, "locked_card_bg", style.panelRadius);
  button.lockedButton = &locked;
  // Room for the lock is kept free at the right end: a lock of 30 and a gap of 10 make this title
  // 40 narrower than the one on the open face.
  button.lockedButtonText = &Line(locked, "Title", TranslatedStatement::SingleplayerButtonUppercase, style.margin,
                                  titleHeight, style.headerSize, true, "locked_card_text", lock + style.gap);
  button.lockedButtonDescriptionText = &Line(locked, "Hint", TranslatedStatement::SingleplayerButtonLockedText, lineTop,
                                             hintHeight, style.smallSize, false, "locked_card_text");
  widgets::TextOf(*button.lockedButtonDescriptionText).SetWrap(true);
  // Occupies the same spot as the hint, as an alternative text for the locked face; showing both
  // would print one over the other.
  button.notAvailableDescriptionText =
      &Line(locked, "NotAvailable", TranslatedStatement::SingleplayerButtonNotAvailableText, lineTop, hintHeight,
            style.smallSize, false, "locked_card_text");
  SceneObject& lockObject = widgets::Placed(locked, "Lock", {1, 0}, {-style.margin, style.margin}, {lock, lock});
  button.lockImage = &widgets::Picture(lockObject, "pictures/icons/lock", "lock_icon");
}

}  // namespace

// The manager is added first because the back button and the back key both call its BackClicked
// through a captured reference.
SingleplayerMenuManager& LevelMenuView::Build(SceneObject& root) {
  const DesignTable values("ui/levelmenu");
  const Style& style = Style::Get();
  SceneObject& panel = widgets::Stretched(root, "LevelMenu");
  widgets::Fill(panel, "background");
  auto& manager = panel.AddComponent<SingleplayerMenuManager>();

  const float header = values.Get<float>("headerHeight");
  // Centres the button in the header: a header of 100 and an icon of 60 leave 20 above it.
  widgets::IconButton(panel, "BackButton", "pictures/icons/back", "icon", {0, 0},
                      {style.gap, (header - style.iconButtonSize) / 2}, style.iconButtonSize,
                      [&manager] { manager.BackClicked(); });
  panel.AddComponent<BackKeyTarget>([&manager] { manager.BackClicked(); });
  SceneObject& title = widgets::Placed(panel, "Title", {0.5f, 0}, {0, 0}, {values.Get<float>("titleWidth"), header});
  widgets::Localized(title, TranslatedStatement::SingleplayerHeaderUppercase, style.headerSize, true, "header_text");

  const float height = values.Get<float>("buttonHeight");
  float top = header + style.gap;
  for (int length : values.Get<std::vector<int>>("lengths")) {
    LengthButton(panel, length, top, values);
    // With a header of 100, a gap of 10, cards of 120 and a wide gap of 24, the first card starts
    // at 110 and the second at 254. Nothing here limits the column to the panel's height, so a
    // longer list of lengths simply runs further down.
    top += height + style.wideGap;
  }
  panel.Hide();
  return manager;
}

}  // namespace glimbo

/*
 * Builds one full-screen message panel that serves several kinds of message. All four buttons and
 * the icon are created up front, and the manager receives a pointer to each so that it can pick
 * what a given message needs. AddButton ties each button to a manager method, while the back key
 * goes to the same method as Close. Every size and picture name comes from the design table.
 */
#include "client/scene/PopUpView.h"

#include <array>
#include <string>

#include "client/presentation/FullscreenPopUpManager.h"
#include "client/presentation/Localization.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Widgets.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// The handler is a pointer to a manager method, so the buttons share this code and differ only in
// name, caption and the method they call.
SceneObject& AddButton(SceneObject& row, const std::string& name, TranslatedStatement caption,
                       const DesignTable& values, void (FullscreenPopUpManager::*handler)(),
                       FullscreenPopUpManager& manager) {
  SceneObject& object = row.AddChild(name);
  object.Rect().SetSizeDelta(values.Get<Vec2>("buttonSize"));
  object.AddComponent<Image>().SetCornerRadius(values.Get<float>("buttonCornerRadius"));
  object.AddComponent<ThemeImageColor>("accent_button_bg");
  // The listener keeps a reference to the manager, which therefore has to live as long as the
  // button. Both belong to the same panel.
  object.AddComponent<Button>().AddListener([&manager, handler] { (manager.*handler)(); });
  SceneObject& label = object.AddChild("Label");
  label.Rect().StretchToParent();
  Text& text = label.AddComponent<Text>();
  text.SetBold(true);
  text.SetFontSize(values.Get<float>("buttonTextSize"));
  // Long words ("AKTUALISIEREN") shrink to fit rather than break.
  text.SetWrap(false);
  text.SetMinFontSize(values.Get<float>("buttonMinTextSize"));
  label.AddComponent<ThemeTextColor>("accent_button_text");
  label.AddComponent<Localization>(caption);
  return object;
}

}  // namespace

FullscreenPopUpManager& PopUpView::Build(SceneObject& parent) {
  const DesignTable values("ui/popup");
  const float padding = values.Get<float>("padding");
  const float iconSize = values.Get<float>("iconSize");
  const Vec2 card = values.Get<Vec2>("cardSize");
  const Vec2 button = values.Get<Vec2>("buttonSize");

  SceneObject& panel = parent.AddChild("FullscreenPopUp");
  auto& manager = panel.AddComponent<FullscreenPopUpManager>();
  panel.AddComponent<BackKeyTarget>([&manager] { manager.CloseClicked(); });
  manager.wifiOffSprite = values.Get<std::string>("wifiOffSprite");
  manager.updateSprite = values.Get<std::string>("updateSprite");
  SceneObject& cardObject = widgets::Card(panel, card);

  manager.iconContainer = &cardObject.AddChild("IconContainer");
  manager.iconContainer->Rect().Place({0.5f, 0}, {0, padding}, {iconSize, iconSize});
  SceneObject& icon = manager.iconContainer->AddChild("Icon");
  icon.Rect().StretchToParent();
  manager.icon = &icon.AddComponent<Image>();
  icon.AddComponent<ThemeImageColor>("icon");

  // The message gets no rectangle here. Its position depends on whether an icon is shown, so the
  // insets for both cases are handed to the manager.
  SceneObject& message = cardObject.AddChild("Message");
  manager.messageSideInset = padding;
  // Room for the button row: padding below it, its height, and padding above it. With a padding of
  // 40 and buttons 100 high, the text ends 180 above the card's bottom.
  manager.messageBottomInset = 2 * padding + button.y;
  manager.messageTopAlone = padding;
  // The icon starts one padding down, so the text below it starts after padding, icon and another
  // padding: 40 + 120 + 40 = 200 for an icon of 120.
  manager.messageTopUnderIcon = 2 * padding + iconSize;
  manager.messageText = &message.AddComponent<Text>();
  manager.messageText->SetFontSize(values.Get<float>("textSize"));
  message.AddComponent<ThemeTextColor>("panel_text");

  SceneObject& buttons = cardObject.AddChild("Buttons");
  buttons.Rect().Place({0.5f, 1}, {0, -padding}, {card.x - 2 * padding, button.y});
  auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
  row.spacing = values.Get<float>("buttonGap");
  // Buttons keep the width that AddButton gave them instead of being resized along the row.
  row.controlChildSizeAlongAxis = false;
  manager.closeButton = &AddButton(buttons, "Close", TranslatedStatement::CloseUppercase, values,
                                   &FullscreenPopUpManager::CloseClicked, manager);
  manager.okButton =
      &AddButton(buttons, "Ok", TranslatedStatement::OkUppercase, values, &FullscreenPopUpManager::OkClicked, manager);
  manager.updateButton = &AddButton(buttons, "Update", TranslatedStatement::UpdateUppercase, values,
                                    &FullscreenPopUpManager::UpdateClicked, manager);
  // Its caption is the question's answer ("LEAVE", "QUIT"), set by whoever asks.
  manager.confirmButton = &AddButton(buttons, "Confirm", TranslatedStatement::OkUppercase, values,
                                     &FullscreenPopUpManager::ConfirmClicked, manager);
  // Depends on AddButton naming its child "Label" and putting the Localization on it; renaming
  // that child would break this lookup.
  manager.confirmCaption = manager.confirmButton->Find("Label")->GetComponent<Localization>();
  panel.Hide();
  return manager;
}

}  // namespace glimbo

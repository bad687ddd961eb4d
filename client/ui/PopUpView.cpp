/*
 * Builds the full-screen message panel from the design values in ui/popup and returns its manager,
 * with the panel hidden. The panel covers its parent and holds a card with three bands from top to
 * bottom: icon, message and a row of buttons. Build fills in the pointers and picture names that
 * the manager's setters work on, so they can be used only after it. All three buttons are made
 * once here; the manager later chooses which of them a message shows.
 */
#include "client/ui/PopUpView.h"

#include <array>
#include <string>

#include "client/presentation/Localization.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignValues.h"
#include "client/ui/FullscreenPopUpManager.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/popup";

// The value is a pair in the order width, height.
Vec2 SizeValue(const DesignValues& values, const std::string& key) {
  const auto pair = DesignValues::Get<std::array<float, 2>>(values, key, kFile);
  return {pair[0], pair[1]};
}

SceneObject& AddButton(SceneObject& row, const std::string& name, TranslatedStatement caption,
                       const DesignValues& values, void (FullscreenPopUpManager::*handler)(),
                       FullscreenPopUpManager& manager) {
  SceneObject& object = row.AddChild(name);
  object.Rect().SetSizeDelta(SizeValue(values, "buttonSize"));
  object.AddComponent<Image>().SetCornerRadius(DesignValues::Get<float>(values, "buttonCornerRadius", kFile));
  object.AddComponent<ThemeImageColor>("accent_button_bg");
  // The listener keeps a reference to the manager, which therefore has to live as long as the
  // button; both belong to the same panel.
  object.AddComponent<Button>().AddListener([&manager, handler] { (manager.*handler)(); });
  SceneObject& label = object.AddChild("Label");
  label.Rect().StretchToParent();
  Text& text = label.AddComponent<Text>();
  text.SetBold(true);
  text.SetFontSize(DesignValues::Get<float>(values, "buttonTextSize", kFile));
  // Long words ("AKTUALISIEREN") shrink to fit rather than break.
  text.SetWrap(false);
  text.SetMinFontSize(DesignValues::Get<float>(values, "buttonMinTextSize", kFile));
  label.AddComponent<ThemeTextColor>("accent_button_text");
  label.AddComponent<Localization>(caption);
  return object;
}

}  // namespace

FullscreenPopUpManager& PopUpView::Build(SceneObject& parent) {
  const auto values = DesignValues::Read(kFile);
  const float padding = DesignValues::Get<float>(values, "padding", kFile);
  const float iconSize = DesignValues::Get<float>(values, "iconSize", kFile);
  const Vec2 card = SizeValue(values, "cardSize");
  const Vec2 button = SizeValue(values, "buttonSize");

  SceneObject& panel = parent.AddChild("FullscreenPopUp");
  panel.Rect().StretchToParent();
  panel.AddComponent<Image>();
  panel.AddComponent<ThemeImageColor>("panel_dim");
  auto& manager = panel.AddComponent<FullscreenPopUpManager>();
  // The back key runs the close handler even for a message that does not show the close button.
  panel.AddComponent<BackKeyTarget>([&manager] { manager.CloseClicked(); });
  manager.wifiOffSprite = DesignValues::Get<std::string>(values, "wifiOffSprite", kFile);
  manager.updateSprite = DesignValues::Get<std::string>(values, "updateSprite", kFile);

  SceneObject& cardObject = panel.AddChild("Card");
  cardObject.Rect().Place({0.5f, 0.5f}, {0, 0}, card);
  cardObject.AddComponent<Image>().SetCornerRadius(DesignValues::Get<float>(values, "cornerRadius", kFile));
  cardObject.AddComponent<ThemeImageColor>("panel_bg");

  manager.iconContainer = &cardObject.AddChild("IconContainer");
  manager.iconContainer->Rect().Place({0.5f, 0}, {0, padding}, {iconSize, iconSize});
  SceneObject& icon = manager.iconContainer->AddChild("Icon");
  icon.Rect().StretchToParent();
  manager.icon = &icon.AddComponent<Image>();
  icon.AddComponent<ThemeImageColor>("icon");

  SceneObject& message = cardObject.AddChild("Message");
  // Padding, icon, padding: with a padding of 20 and an icon of 60 the message starts 100 below
  // the card's top.
  const float messageTop = 2 * padding + iconSize;
  message.Rect().SetAnchors({0, 0}, {1, 1});
  message.Rect().SetPivot({0.5f, 0});
  message.Rect().SetAnchoredPosition({0, messageTop});
  // The anchors stretch to the card, so the size is what to add to the card's own, here negative.
  // The two paddings in the height are the gap above the buttons and the one below them. With a
  // 400 by 300 card, padding 20, icon 60 and buttons 40 high, the message is 360 wide and 300 -
  // 180 = 120 high.
  message.Rect().SetSizeDelta({-2 * padding, -(messageTop + 2 * padding + button.y)});
  manager.messageText = &message.AddComponent<Text>();
  manager.messageText->SetFontSize(DesignValues::Get<float>(values, "textSize", kFile));
  message.AddComponent<ThemeTextColor>("panel_text");

  SceneObject& buttons = cardObject.AddChild("Buttons");
  // Anchored to the card's bottom edge and lifted by the padding, since y grows downwards.
  buttons.Rect().Place({0.5f, 1}, {0, -padding}, {card.x - 2 * padding, button.y});
  auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
  row.spacing = DesignValues::Get<float>(values, "buttonGap", kFile);
  // The buttons keep the width from buttonSize, however many of them are shown.
  row.controlChildSizeAlongAxis = false;
  manager.closeButton = &AddButton(buttons, "Close", TranslatedStatement::CloseUppercase, values,
                                   &FullscreenPopUpManager::CloseClicked, manager);
  manager.okButton =
      &AddButton(buttons, "Ok", TranslatedStatement::OkUppercase, values, &FullscreenPopUpManager::OkClicked, manager);
  manager.updateButton = &AddButton(buttons, "Update", TranslatedStatement::UpdateUppercase, values,
                                    &FullscreenPopUpManager::UpdateClicked, manager);
  // Only the panel as a whole is hidden, not its single parts, so even the first message has to
  // begin with the manager's Build.
  panel.Hide();
  return manager;
}

}  // namespace glimbo

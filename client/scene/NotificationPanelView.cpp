/*
 * Puts together the card that asks about notifications and ties its controls to the manager: the
 * close control calls CloseClicked and OK calls OkClicked. The header and the text are stacked
 * from the top while the button hangs from the bottom, so the card's height in the design table
 * must leave room for both.
 */
#include "client/scene/NotificationPanelView.h"

#include "client/persistence/NotificationRequestPanel.h"
#include "client/presentation/Localization.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"

namespace glimbo {
NotificationRequestPanel& NotificationPanelView::Build(SceneObject& root) {
  const DesignTable values("ui/daily");
  const Style& style = Style::Get();
  const auto [panel, manager, card] = widgets::ClosablePanel(
      root, "NotificationPanel", values.Get<Vec2>("notificationCardSize"), &NotificationRequestPanel::CloseClicked);
  // Starts below the close control's height, so the header can use the card's width up to the
  // margins.
  const float headerTop = style.iconButtonSize + style.gap;
  const float headerHeight = values.Get<float>("notificationHeaderHeight");
  widgets::Localized(widgets::Strip(card, "Header", headerTop, headerHeight, style.margin),
                     TranslatedStatement::NotificationPanelHeader, style.headerSize, true, "panel_title_text");
  const float textTop = headerTop + headerHeight + style.gap;
  const float textHeight = values.Get<float>("notificationTextHeight");
  Localization& text =
      widgets::Localized(widgets::Strip(card, "Text", textTop, textHeight, style.margin),
                         TranslatedStatement::NotificationPanelText, style.bodySize, false, "panel_text");
  widgets::TextOf(text).SetWrap(true);
  // Anchored to the card's bottom centre; the negative offset lifts it by the wide gap.
  widgets::TextButton(card, "OkButton", TranslatedStatement::OkUppercase, "accent_button_bg", "accent_button_text",
                      {0.5f, 1}, {0, -style.wideGap}, {style.panelButtonWidth, style.buttonHeight},
                      [&manager = manager] { manager.OkClicked(); });
  panel.Hide();
  return manager;
}

}  // namespace glimbo

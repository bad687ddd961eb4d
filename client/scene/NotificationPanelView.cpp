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
  SceneObject& panel = root.AddChild("NotificationPanel");
  auto& manager = panel.AddComponent<NotificationRequestPanel>();
  const Vec2 size = values.Get<Vec2>("notificationCardSize");
  SceneObject& card = widgets::ClosableCard(panel, size, [&manager] { manager.CloseClicked(); });
  const float headerTop = style.iconButtonSize + style.gap;
  widgets::Localized(widgets::Strip(card, "Header", headerTop, 32, style.margin), TranslatedStatement::NotificationPanelHeader,
                     style.headerSize, true, "panel_title_text");
  const float textTop = headerTop + 32 + style.gap;
  Localization& text = widgets::Localized(widgets::Strip(card, "Text", textTop, 64, style.margin),
                                          TranslatedStatement::NotificationPanelText, style.bodySize, false, "panel_text");
  widgets::TextOf(text).SetWrap(true);
  widgets::TextButton(card, "OkButton", TranslatedStatement::OkUppercase, "accent_button_bg", "accent_button_text",
                      {0.5f, 1}, {0, -style.wideGap}, {200, style.buttonHeight}, [&manager] { manager.OkClicked(); });
  panel.Hide();
  return manager;
}

}  // namespace glimbo

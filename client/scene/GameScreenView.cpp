/*
 * Stacks the play screen in a vertical layout: top bar, players' bar, board area and keyboard,
 * with the board area taking the height the others leave. Build creates the column and passes the
 * container to the match builders, while the board parts go back through a reference and the rest
 * in GameScreenParts. The top bar's back and settings buttons reach their managers through static
 * instances at click time. BuildMessage serves this screen and also any other parent, since it
 * keeps itself out of the parent's layout.
 */
#include "client/scene/GameScreenView.h"

#include "client/game/GameContainerManager.h"
#include "client/game/InGameMessageManager.h"
#include "client/presentation/GameTopBarManager.h"
#include "client/presentation/Localization.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/SettingsPanelManager.h"
#include "client/scene/BoardView.h"
#include "client/scene/DesignTable.h"
#include "client/scene/KeyboardView.h"
#include "client/scene/MatchView.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace glimbo {
namespace {

constexpr const char* kDayIcon = "pictures/icons/theme_day";
constexpr const char* kNightIcon = "pictures/icons/theme_night";

// The column decides where the bar goes and how wide it is; inside the bar everything is placed by
// anchors and offsets.
GameTopBarManager& TopBar(SceneObject& screen, const DesignTable& values) {
  const Style& style = Style::Get();
  SceneObject& bar = screen.AddChild("TopBar");
  bar.AddComponent<LayoutElement>().preferredHeight = style.topBarHeight;
  widgets::Fill(bar, "top_bar_bg");
  auto& topBar = bar.AddComponent<GameTopBarManager>();
  const float icon = style.iconButtonSize;
  // Centres the icons vertically: a bar of 56 with icons of 40 gives 28 - 20 = 8 from the top.
  const float middle = style.topBarHeight / 2 - icon / 2;
  // The menu is looked up when the button is clicked, not captured, because GameScene builds the
  // menu after this screen. The settings button below does the same for its panel.
  widgets::IconButton(bar, "BackButton", "pictures/icons/back", "top_bar_icon", {0, 0}, {style.gap, middle}, icon,
                      [] { MainMenuManager::Instance->GameBackButtonClicked(); });
  // Anchored to the right edge, so a negative x moves the button inwards.
  Button& theme = widgets::IconButton(bar, "ThemeButton", kDayIcon, "top_bar_icon", {1, 0}, {-style.gap, middle}, icon,
                                      [&topBar] { topBar.ThemeClicked(); });
  // Two icons on each side keep the title centred between them.
  widgets::IconButton(bar, "HelpButton", "pictures/icons/help", "top_bar_icon", {0, 0}, {style.gap + icon, middle},
                      icon, [&topBar] { topBar.HelpClicked(); });
  widgets::IconButton(bar, "SettingsButton", "pictures/icons/settings", "top_bar_icon", {1, 0},
                      {-style.gap - icon, middle}, icon, [] { SettingsPanelManager::Instance->OpenPanel(); });
  topBar.dayThemeSprite = kDayIcon;
  topBar.nightThemeSprite = kNightIcon;
  // Depends on IconButton naming its picture child "Icon". The bar keeps this image and both
  // picture paths, and the button itself starts with the day picture.
  topBar.themeButtonIcon = theme.Object().Find("Icon")->GetComponent<Image>();

  // The three titles share one place and size, so they would cover each other if shown together.
  // Each may shrink to the small size, which helps long translations fit the width.
  const Vec2 titleSize{values.Get<float>("topBarTitleWidth"), style.topBarHeight};
  SceneObject& daily = widgets::Placed(bar, "DailyChallengeText", {0.5f, 0}, {0, 0}, titleSize);
  widgets::TextOf(
      widgets::Localized(daily, TranslatedStatement::DailyChallenge, style.headerSize, true, "top_bar_text"))
      .SetMinFontSize(style.smallSize);
  topBar.dailyChallengeText = &daily;
  SceneObject& level = widgets::Placed(bar, "LevelText", {0.5f, 0}, {0, 0}, titleSize);
  topBar.levelText =
      &widgets::Localized(level, TranslatedStatement::Level_X_Uppercase, style.headerSize, true, "top_bar_text");
  widgets::TextOf(*topBar.levelText).SetMinFontSize(style.smallSize);
  SceneObject& archiveDay = widgets::Placed(bar, "ArchiveDayText", {0.5f, 0}, {0, 0}, titleSize);
  topBar.archiveDayText =
      &widgets::Localized(archiveDay, TranslatedStatement::DailyOfDay_X, style.headerSize, true, "top_bar_text");
  widgets::TextOf(*topBar.archiveDayText).SetMinFontSize(style.smallSize);
  archiveDay.Hide();
  topBar.barHeight = style.topBarHeight;
  const float badgeHeight = values.Get<float>("hardModeBadgeHeight");
  // Rests on the bar's lower edge: a bar of 56 and a badge of 14 put its top at 42.
  SceneObject& badge = widgets::Placed(bar, "HardModeBadge", {0.5f, 0}, {0, style.topBarHeight - badgeHeight},
                                       {titleSize.x, badgeHeight});
  widgets::Localized(badge, TranslatedStatement::HardModeUppercase, style.smallSize, true, "text_muted");
  badge.Hide();
  topBar.hardModeBadge = &badge;
  return topBar;
}

}  // namespace

InGameMessageManager& GameScreenView::BuildMessage(SceneObject& parent, const std::string& name, Vec2 anchor,
                                                   float offset) {
  const DesignTable values("ui/game");
  const Vec2 size = values.Get<Vec2>("messageSize");
  SceneObject& object = widgets::Placed(parent, name, anchor, {0, offset}, size);
  // Without this the play screen's column would treat the message as another row and push the
  // board and keyboard around.
  object.AddComponent<LayoutElement>().ignoreLayout = true;
  // Starts transparent and not hidden, so the object stays active with nothing to see until its
  // alpha is raised.
  object.AddComponent<CanvasGroup>().SetAlpha(0);
  // Half the height as the corner radius gives the message fully round ends.
  widgets::Fill(object, "message_bg", size.y / 2).SetRaycastTarget(false);
  auto& message = object.AddComponent<InGameMessageManager>();
  message.messageText = &widgets::Label(widgets::Stretched(object, "Text", values.Get<float>("messageTextInset")),
                                        Style::Get().bodySize, true, "message_text");
  message.anim = &object.AddComponent<AnimationPlayer>();
  message.appearAnim = values.Clip("messageAppear");
  message.disappearAnim = values.Clip("messageDisappear");
  return message;
}

GameScreenParts GameScreenView::Build(SceneObject& root, SceneObject& managers, BoardParts& board) {
  const DesignTable values("ui/game");
  SceneObject& screen = widgets::Stretched(root, "Game");
  widgets::Fill(screen, "background");
  // Children are laid out in the order they are added, so the calls below also set the order on
  // screen from top to bottom.
  auto& column = screen.AddComponent<VerticalLayoutGroup>();
  column.padding.bottom = values.Get<float>("keyboardBottomMargin");
  auto& container = screen.AddComponent<GameContainerManager>();

  GameTopBarManager& topBar = TopBar(screen, values);
  // The players' bar supplies the remaining-time manager the top bar refers to, so it is built
  // right after it and the link is made here.
  topBar.remainingTimeManager = &MatchView::BuildPlayersBar(screen, container);

  // The board, and in a match the opponent's small board beside it.
  SceneObject& area = screen.AddChild("BoardArea");
  auto& areaElement = area.AddComponent<LayoutElement>();
  // A preferred height of 0 with a flexible height of 1 makes the area take what the fixed rows
  // leave: 800 in all with 260 in fixed rows leaves 540.
  areaElement.preferredHeight = 0;
  areaElement.flexibleHeight = 1;
  const float margin = values.Get<float>("boardMargin");
  auto& row = area.AddComponent<HorizontalLayoutGroup>();
  row.padding = {margin, margin, margin, margin};
  row.spacing = margin / 2;
  SceneObject& inset = area.AddChild("Inset");
  auto& insetElement = inset.AddComponent<LayoutElement>();
  // The same pattern across the row: the local board takes the width that remains beside the
  // opponent's board.
  insetElement.preferredWidth = 0;
  insetElement.flexibleWidth = 1;
  board = BoardView::Build(inset, managers);
  MatchView::BuildOpponentBoard(area, container);

  KeyboardManager& keyboard = KeyboardView::Build(screen);
  MatchOpeningManager& opening = MatchView::BuildOpening(screen);
  // Offset from the screen's top edge, past the top bar: a bar of 56 and a distance of 12 put the
  // message at 68.
  InGameMessageManager& message =
      BuildMessage(screen, "Message", {0.5f, 0}, Style::Get().topBarHeight + values.Get<float>("messageTop"));
  screen.Hide();
  // Filled by position, so this order has to follow the fields of GameScreenParts.
  return {&container, &topBar, &message, &keyboard, &opening};
}

}  // namespace glimbo

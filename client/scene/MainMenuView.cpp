/*
 * Builds the main menu and the daily challenge card in it, and wires both to MainMenuManager. The
 * widgets get their places from two design tables, one for the menu and one for the card, and
 * their clicks go to the manager or to the instance of another panel. The card holds four
 * alternative contents in the same spot; all are built here and handed to the manager, which needs
 * the pointers to switch between them. The menu is hidden once it is complete.
 */
#include "client/scene/MainMenuView.h"

#include "client/persistence/DailyCalendar.h"
#include "client/persistence/StatsPanelManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/SettingsPanelManager.h"
#include "client/scene/DesignTable.h"
#include "client/scene/LogoView.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace glimbo {
namespace {

// The daily challenge card: its title, one of loading / offline / play / countdown, and the
// buttons to the statistics and the calendar.
void BuildDailyCard(SceneObject& menu, MainMenuManager& manager) {
  // The card has its own design table, separate from the menu's, and it also supplies the
  // manager's retry interval for the daily request.
  const DesignTable values("ui/daily");
  const Style& style = Style::Get();
  manager.dailyRequestRetryInterval = values.Get<float>("dailyRequestRetryInterval");
  const Vec2 size = values.Get<Vec2>("cardSize");
  SceneObject& card = widgets::Placed(menu, "DailyCard", {0.5f, 0}, {0, values.Get<float>("cardTop")}, size);
  // The background is decoration and takes no raycasts; presses are for the buttons on it.
  widgets::Fill(card, "card_bg", style.panelRadius).SetRaycastTarget(false);

  const float titleHeight = values.Get<float>("cardTitleHeight");
  SceneObject& title = widgets::Strip(card, "Title", style.wideGap, titleHeight);
  widgets::Localized(title, TranslatedStatement::DailyChallenge, style.headerSize, true, "card_text");

  // Loading, Offline, Ready and NotReady all use this top and height, so changing from one to
  // another never moves the icon row below. With a wide gap of 20, a title of 60, a gap of 10 and
  // a play button 100 high, the slot starts at 90, is 110 high, and the icons follow at 210.
  const float middleTop = style.wideGap + titleHeight + style.gap;
  const Vec2 play = values.Get<Vec2>("playButtonSize");
  const float middleHeight = play.y + style.gap;

  SceneObject& loading = widgets::Strip(card, "Loading", middleTop, middleHeight);
  widgets::Localized(loading, TranslatedStatement::LoadingDailyChallenge, style.bodySize, false, "card_muted_text");
  manager.loadingContainer = &loading;

  // No answer from the service: say so, and offer to ask again at once.
  SceneObject& offline = widgets::Strip(card, "Offline", middleTop, middleHeight);
  const float lineHeight = values.Get<float>("offlineLineHeight");
  widgets::Localized(widgets::Strip(offline, "Text", 0, lineHeight), TranslatedStatement::ConnectionError,
                     style.bodySize, false, "card_muted_text");
  // The retry icon takes whatever height the text line leaves. In a slot of 110 with a line of 40
  // it is 70 in size, so offlineLineHeight has to stay well below the slot's height.
  widgets::IconButton(offline, "RetryButton", "pictures/icons/replay", "icon", {0.5f, 0}, {0, lineHeight},
                      middleHeight - lineHeight, [&manager] { manager.DailyRetryClicked(); });
  manager.offlineContainer = &offline;

  SceneObject& ready = widgets::Strip(card, "Ready", middleTop, middleHeight);
  widgets::TextButton(ready, "PlayButton", TranslatedStatement::PlayUppercase, "accent_button_bg", "accent_button_text",
                      {0.5f, 0}, {0, 0}, play, [&manager] { manager.DailyChallengePlayClicked(); });
  manager.readyContainer = &ready;

  SceneObject& notReady = widgets::Strip(card, "NotReady", middleTop, middleHeight);
  const float countdown = values.Get<float>("countdownSize");
  const float countdownGap = values.Get<float>("countdownGap");
  // The countdown's strip is its font size plus a gap, and the caption gets the rest of the slot.
  // With 60 and 10 in a slot of 110 the caption has 40, so raising either value takes room from
  // the caption.
  SceneObject& time = widgets::Strip(notReady, "RemainingTime", 0, countdown + countdownGap);
  manager.remainingTimeText = &widgets::Label(time, countdown, true, "countdown_text");
  SceneObject& until =
      widgets::Strip(notReady, "UntilNewChallenge", countdown + countdownGap, middleHeight - countdown - countdownGap);
  widgets::Localized(until, TranslatedStatement::UntilNewChallengeLowercase, style.smallSize, false, "card_muted_text");
  manager.notReadyContainer = &notReady;

  // Statistics and calendar side by side under the middle, centred whether or not the
  // statistics button shows.
  const float icon = values.Get<float>("cardIconSize");
  SceneObject& buttons = widgets::Strip(card, "Buttons", middleTop + middleHeight + style.gap, icon);
  // The layout group places the two icon buttons, which is why both are given a position of zero.
  // Size control and filling across are off so that the buttons keep their own square size.
  auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
  row.spacing = style.wideGap;
  row.controlChildSizeAlongAxis = false;
  row.fillAcrossAxis = false;
  // The instance is looked up at the click, not while the menu is built. The statistics panel may
  // therefore be made after the menu, but it must exist before this button can be pressed. The
  // calendar button below works the same way.
  manager.dailyStatsButton = &widgets::IconButton(buttons, "StatsButton", "pictures/icons/stats", "icon", {0, 0},
                                                  {0, 0}, icon, [] { StatsPanelManager::Instance->OpenPanel(); });
  widgets::IconButton(buttons, "CalendarButton", "pictures/icons/calendar", "icon", {0, 0}, {0, 0}, icon,
                      [] { DailyCalendar::Instance->OpenPanel(); });
}

}  // namespace

// Adds the menu to root and returns its manager, which lives on the menu object. The game screen
// has to be built first, since it is passed in by reference and its address is kept for later.
MainMenuManager& MainMenuView::Build(SceneObject& root, SceneObject& gameScreen) {
  const DesignTable values("ui/menu");
  const Style& style = Style::Get();
  SceneObject& menu = widgets::Stretched(root, "MainMenu");
  widgets::Fill(menu, "background");
  auto& manager = menu.AddComponent<MainMenuManager>();
  // Sends the system's back key to the same manager that handles the buttons, so leaving the menu
  // is decided in one place.
  menu.AddComponent<BackKeyTarget>([&manager] { manager.SystemBackPressed(); });
  manager.gameContainer = &gameScreen;

  const float icon = style.iconButtonSize;
  Button& language = widgets::IconButton(menu, "LanguageButton", "", "icon", {0, 0}, {style.margin, style.margin}, icon,
                                         [&manager] { manager.LanguageButtonClicked(); });
  // Relies on IconButton making a child named "Icon" with an Image on it. Neither lookup is
  // checked, so a change to that name or structure in the widget has to be carried over here.
  Image& badge = *language.Object().Find("Icon")->GetComponent<Image>();
  // The badge is a coloured picture and must keep its own colours; with tinting on it would take
  // the theme's icon colour.
  badge.SetTinted(false);
  manager.languageSelectionImage = &badge;
  widgets::IconButton(menu, "SettingsButton", "pictures/icons/settings", "icon", {1, 0}, {-style.margin, style.margin},
                      icon, [] { SettingsPanelManager::Instance->OpenPanel(); });
  // Stands one icon width to the left of the settings button. With a margin of 30 and icons of 80
  // the offsets from the right edge are -30 and -110, so the two touch without overlapping.
  manager.shareAppButton =
      &widgets::IconButton(menu, "ShareButton", "pictures/icons/share", "icon", {1, 0},
                           {-style.margin - icon, style.margin}, icon, [&manager] { manager.ShareAppClicked(); });

  // A holder for the logo, which LogoView puts at the top centre of its parent. Position and size
  // are set on the holder, and the manager gets the holder, not the logo inside it.
  SceneObject& logo =
      widgets::Placed(menu, "Logo", {0.5f, 0}, {0, values.Get<float>("logoTop")}, values.Get<Vec2>("logoSize"));
  LogoView::Build(logo);
  manager.mainMenuLogoContainer = &logo;

  BuildDailyCard(menu, manager);

  const float width = values.Get<float>("buttonsWidth");
  // Top of the first button; each following one is a button height and a wide gap lower. With a
  // start of 900 and a step of 120 the tops are 900, 1020 and 1140.
  float y = values.Get<float>("buttonsTop");
  const float step = style.buttonHeight + style.wideGap;
  widgets::TextButton(menu, "SingleplayerButton", TranslatedStatement::SinglePlayer, "accent_button_bg",
                      "accent_button_text", {0.5f, 0}, {0, y}, {width, style.buttonHeight},
                      [&manager] { manager.SingleplayerPlayClicked(); });
  y += step;
  widgets::TextButton(menu, "MultiplayerButton", TranslatedStatement::Multiplayer, "accent_button_bg",
                      "accent_button_text", {0.5f, 0}, {0, y}, {width, style.buttonHeight},
                      [&manager] { manager.MultiplayerPlayClicked(); });
  y += step;
  // Leaving the game needs no words: the close sign says it in every language.
  if (Engine::Current().CanQuit()) {
    // Takes the third place in the stack and is the last entry, so leaving it out where the game
    // cannot quit opens no hole between the other buttons.
    widgets::IconButton(menu, "ExitButton", "pictures/icons/close", "icon_muted", {0.5f, 0}, {0, y}, icon,
                        [&manager] { manager.MainMenuExitClicked(); });
  }
  menu.Hide();
  return manager;
}

}  // namespace glimbo

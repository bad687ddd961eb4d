#include "client/scene/MainMenuView.h"

#include "client/persistence/DailyCalendar.h"
#include "client/persistence/StatsPanelManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/scene/DesignValues.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "client/ui/LogoView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace glimbo {
namespace {
constexpr const char* kFile = "ui/menu";
constexpr const char* kDailyFile = "ui/daily";

// The daily challenge card: its title, one of loading / play / countdown, and the buttons to
// the statistics and the calendar.
void BuildDailyCard(SceneObject& menu, MainMenuManager& manager) {
  const auto values = DesignValues::Read(kDailyFile);
  const Style& style = Style::Get();
  manager.dailyRequestRetryInterval = DesignValues::Get<float>(values, "dailyRequestRetryInterval", kDailyFile);
  const auto size = DesignValues::Get<std::vector<float>>(values, "cardSize", kDailyFile);
  SceneObject& card = widgets::Placed(menu, "DailyCard", {0.5f, 0},
                                      {0, DesignValues::Get<float>(values, "cardTop", kDailyFile)}, {size.at(0), size.at(1)});
  widgets::Fill(card, "card_bg", style.panelRadius).SetRaycastTarget(false);

  const float titleHeight = 28;
  SceneObject& title = widgets::Strip(card, "Title", style.wideGap, titleHeight);
  widgets::Localized(title, TranslatedStatement::DailyChallenge, style.headerSize, true, "card_text");

  const float middleTop = style.wideGap + titleHeight + style.gap;
  const auto play = DesignValues::Get<std::vector<float>>(values, "playButtonSize", kDailyFile);
  const float middleHeight = play.at(1) + style.gap;

  SceneObject& loading = widgets::Strip(card, "Loading", middleTop, middleHeight);
  widgets::Localized(loading, TranslatedStatement::LoadingDailyChallenge, style.bodySize, false, "card_muted_text");
  manager.loadingContainer = &loading;

  SceneObject& ready = widgets::Strip(card, "Ready", middleTop, middleHeight);
  widgets::TextButton(ready, "PlayButton", TranslatedStatement::PlayUppercase, "accent_button_bg", "accent_button_text",
                      {0.5f, 0}, {0, 0}, {play.at(0), play.at(1)}, [&manager] { manager.DailyChallengePlayClicked(); });
  manager.readyContainer = &ready;

  SceneObject& notReady = widgets::Strip(card, "NotReady", middleTop, middleHeight);
  const float countdown = DesignValues::Get<float>(values, "countdownSize", kDailyFile);
  SceneObject& time = widgets::Strip(notReady, "RemainingTime", 0, countdown + 4);
  manager.remainingTimeText = &widgets::Label(time, countdown, true, "countdown_text");
  SceneObject& until = widgets::Strip(notReady, "UntilNewChallenge", countdown + 4, middleHeight - countdown - 4);
  widgets::Localized(until, TranslatedStatement::UntilNewChallengeLowercase, style.smallSize, false, "card_muted_text");
  manager.notReadyContainer = &notReady;

  // Statistics and calendar side by side under the middle, centred whether or not the
  // statistics button shows.
  const float icon = DesignValues::Get<float>(values, "cardIconSize", kDailyFile);
  SceneObject& buttons = widgets::Strip(card, "Buttons", middleTop + middleHeight + style.gap, icon);
  auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
  row.spacing = style.wideGap;
  row.controlChildSizeAlongAxis = false;
  row.fillAcrossAxis = false;
  manager.dailyStatsButton = &widgets::IconButton(buttons, "StatsButton", "pictures/icons/stats", "icon", {0, 0}, {0, 0},
                                                  icon, [] { StatsPanelManager::Instance->OpenPanel(); });
  widgets::IconButton(buttons, "CalendarButton", "pictures/icons/calendar", "icon", {0, 0}, {0, 0}, icon,
                      [] { DailyCalendar::Instance->OpenPanel(); });
}

}  // namespace

MainMenuManager& MainMenuView::Build(SceneObject& root, SceneObject& gameScreen) {
  const auto values = DesignValues::Read(kFile);
  const Style& style = Style::Get();
  SceneObject& menu = widgets::Stretched(root, "MainMenu");
  widgets::Fill(menu, "background");
  auto& manager = menu.AddComponent<MainMenuManager>();
  manager.gameContainer = &gameScreen;

  const float icon = style.iconButtonSize;
  Button& language = widgets::IconButton(menu, "LanguageButton", "", "icon", {0, 0}, {style.margin, style.margin}, icon,
                                         [&manager] { manager.LanguageButtonClicked(); });
  Image& badge = *language.Object().Find("Icon")->GetComponent<Image>();
  badge.SetTinted(false);
  manager.languageSelectionImage = &badge;
  manager.shareAppButton = &widgets::IconButton(menu, "ShareButton", "pictures/icons/share", "icon", {1, 0},
                                                {-style.margin, style.margin}, icon, [&manager] { manager.ShareAppClicked(); });

  const auto logoSize = DesignValues::Get<std::vector<float>>(values, "logoSize", kFile);
  SceneObject& logo = widgets::Placed(menu, "Logo", {0.5f, 0}, {0, DesignValues::Get<float>(values, "logoTop", kFile)},
                                      {logoSize.at(0), logoSize.at(1)});
  LogoView::Build(logo);
  manager.mainMenuLogoContainer = &logo;

  BuildDailyCard(menu, manager);

  const float width = DesignValues::Get<float>(values, "buttonsWidth", kFile);
  float y = DesignValues::Get<float>(values, "buttonsTop", kFile);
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
  widgets::IconButton(menu, "ExitButton", "pictures/icons/close", "icon_muted", {0.5f, 0}, {0, y}, icon,
                      [&manager] { manager.MainMenuExitClicked(); });
  menu.Hide();
  return manager;
}

}  // namespace glimbo

/*
 * Assembles the whole scene under one root and records the managers and panels in the
 * InstanceInitializer registry. Managers without a screen come first, then the play screen, the
 * menus, the lobby and the panels, and GameStartManager is added last. The order carries
 * dependencies as well as drawing order: the match needs parts of the play screen, and the lobby
 * needs the match. Nothing here catches errors, so an exception from a content file leaves Build
 * with the objects made so far still under the root.
 */
#include "client/scene/GameScene.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/game/ApplicationConstants.h"
#include "client/game/GameContainerManager.h"
#include "client/game/GameStartManager.h"
#include "client/game/InGameMessageManager.h"
#include "client/game/InstanceInitializer.h"
#include "client/game/LevelUnlockManager.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/game/StoreHelper.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/NotificationManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/ThemeManager.h"
#include "client/scene/BoardView.h"
#include "client/scene/CalendarView.h"
#include "client/scene/DesignTable.h"
#include "client/scene/GameScreenView.h"
#include "client/scene/HelpPanelView.h"
#include "client/scene/LanguageSelectionView.h"
#include "client/scene/LevelMenuView.h"
#include "client/scene/LobbyView.h"
#include "client/scene/MainMenuView.h"
#include "client/scene/NotificationPanelView.h"
#include "client/scene/PopUpView.h"
#include "client/scene/RateUsPanelView.h"
#include "client/scene/ResultPanelView.h"
#include "client/scene/SettingsPanelView.h"
#include "client/scene/SoundBank.h"
#include "client/scene/StatsPanelView.h"
#include "client/scene/Widgets.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/words/LevelsManager.h"
#include "client/words/WordReferences.h"
#include "common/ContentFiles.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ShareSheet.h"

namespace glimbo {
namespace {

// The managers that belong to no screen live on one object, created first.
void BuildManagers(SceneObject& managers, InstanceInitializer& registry, const std::filesystem::path& contentRoot) {
  // The language names are filled in before the word list loads, because Load takes them as its
  // argument.
  auto& words = managers.AddComponent<WordReferences>();
  words.oldLanguageNames.assign(std::begin(kLanguageNames), std::end(kLanguageNames));
  words.wordList = WordList::Load(contentRoot, words.oldLanguageNames);
  registry.wordReferences = &words;

  auto& levels = managers.AddComponent<LevelsManager>();
  levels.LoadLadders(contentRoot);
  registry.levelsManager = &levels;
  registry.levelUnlockManager = &managers.AddComponent<LevelUnlockManager>();

  // Both themes are loaded up front, so a broken night theme shows at the start and not at the
  // first switch.
  auto& themes = managers.AddComponent<ThemeManager>();
  themes.dayTheme = ThemeData::Load("themes/Day");
  themes.nightTheme = ThemeData::Load("themes/Night");
  themes.themeElements = ThemeElements::LoadThemeElements();
  registry.themeManager = &themes;

  registry.localizationManager = &managers.AddComponent<LocalizationManager>();
  registry.soundManager = &SoundBank::Build(managers);

  const DesignTable menu("ui/menu");
  auto& constants = managers.AddComponent<ApplicationConstants>();
  constants.packageName = menu.Get<std::string>("packageName");
  // This address is a static of StoreHelper and not a field of the constants component, so it is
  // set once here for every user of the helper.
  StoreHelper::storePageAddress = menu.Get<std::string>("storePageAddress");
  registry.applicationConstants = &constants;

  registry.analyticsManager = &managers.AddComponent<AnalyticsManager>();
  registry.requestManager = &managers.AddComponent<RequestManager>();
  registry.notificationManager = &managers.AddComponent<NotificationManager>();
  registry.singleplayerModeManager = &managers.AddComponent<SingleplayerModeManager>();
}

// The online match is reached through the lobby and the menu, not the registry.
MultiplayerModeManager& BuildMultiplayerMode(SceneObject& managers, GameContainerManager& container,
                                             MatchOpeningManager& opening) {
  // Runs after the play screen is built: the opponent's board is copied out of the container here
  // once, so a board put into the container later would not reach the match.
  const DesignTable values("ui/match");
  auto& match = managers.AddComponent<MultiplayerModeManager>();
  match.tickInterval = values.Get<float>("tickInterval");
  match.multiplayerTotalTime = values.Get<float>("multiplayerTotalTime");
  match.opponentBoardManager = container.opponentBoardManager;
  match.matchOpening = &opening;
  return match;
}

// A shared text or address lands on the clipboard: a check mark and the word say so, in the
// player's language, under the panels (clear of the result card that shares).
void BuildCopiedToast(SceneObject& root) {
  const DesignTable values("ui/game");
  // Anchored to the bottom centre of the root. Offsets grow downwards, so the negated value lifts
  // the toast: a distance of 90 is passed as -90.
  InGameMessageManager& toast =
      GameScreenView::BuildMessage(root, "CopiedToast", {0.5f, 1}, -values.Get<float>("copiedToastBottom"));
  const float seconds = values.Get<float>("copiedToastSeconds");
  // The callback keeps a reference to the toast, which must live as long as the callback is set.
  // The text is looked up on each copy, so it follows a later change of language, while the
  // duration is fixed when the scene is built.
  Platform::Share().SetCopiedCallback([&toast, seconds] {
    toast.ShowMessage("\u2713 " + LocalizationManager::GetLocalizedText(TranslatedStatement::CopiedToClipboard),
                      seconds);
  });
}

}  // namespace

void GameScene::Build(SceneObject& root, const std::filesystem::path& contentRoot) {
  SceneObject& managers = root.AddChild("Managers");
  auto& registry = managers.AddComponent<InstanceInitializer>();
  // The registry starts out empty and is filled step by step, so a builder that ran earlier cannot
  // count on entries assigned further down.
  BuildManagers(managers, registry, contentRoot);

  // Screens, bottom to top: later siblings draw over earlier ones.
  BoardParts board{};
  // `board` is an output: the call fills it while building the play screen, so its three pointers
  // may be read only afterwards.
  GameScreenParts game = GameScreenView::Build(root, managers, board);
  registry.boardManager = board.board;
  registry.wordManagerRefs = board.rows;
  registry.letterBoxReferences = board.tiles;
  registry.gameContainerManager = game.container;
  registry.topBarManager = game.topBar;
  registry.inGameMessageManager = game.message;
  registry.keyboardManager = game.keyboard;

  // The menu is given the play screen's object, so the screen has to exist before the menu
  // although it draws beneath it.
  SceneObject& gameScreen = game.container->Object();
  MainMenuManager& mainMenu = MainMenuView::Build(root, gameScreen);
  registry.mainMenuManager = &mainMenu;
  registry.singleplayerMenuManager = &LevelMenuView::Build(root);
  // Sits between the play screen, whose container and opening it takes, and the lobby, which takes
  // the match.
  MultiplayerModeManager& match = BuildMultiplayerMode(managers, *game.container, *game.opening);
  // The menu was built before the match existed, so it receives the pointer afterwards.
  mainMenu.multiplayerModeManager = &match;
  LobbyParts lobby = LobbyView::Build(root, match);
  registry.multiplayerLobbyManager = lobby.lobby;
  registry.createRoomPanelManager = lobby.createRoom;
  registry.joinRoomPanelManager = lobby.joinRoom;
  registry.myStatsPanelManager = lobby.myStats;

  registry.languageSelectionManager = &LanguageSelectionView::Build(root);
  // Found by name, so an object called LanguageReferences must already be under the root when this
  // line runs. Moving the line up or renaming that object breaks the lookup.
  registry.languageReferences = root.Find("LanguageReferences")->GetComponent<LanguageReferences>();

  // One build yields three registry entries: the panel, its references and the confetti.
  ResultPanelParts result = ResultPanelView::Build(root, managers);
  registry.winPanelManager = result.panel;
  registry.winPanelReferences = result.references;
  registry.confettiManager = result.confetti;

  registry.helpPanelManager = &HelpPanelView::Build(root);
  registry.rateUsPanelManager = &RateUsPanelView::Build(root);
  registry.statsPanelManager = &StatsPanelView::Build(root);
  registry.dailyCalendar = &CalendarView::Build(root);
  registry.notificationRequestPanel = &NotificationPanelView::Build(root);
  registry.settingsPanelManager = &SettingsPanelView::Build(root);
  registry.fullscreenPopUpManager = &PopUpView::Build(root);
  // Added to the root after the panels, so the toast draws over any of them that is open.
  BuildCopiedToast(root);

  // Created after everything else: it opens the first screen.
  registry.gameStartManager = &managers.AddComponent<GameStartManager>();
  // The same manager that BuildManagers created; the menu did not exist at that point, so the link
  // is made here.
  mainMenu.singleplayerModeManager = registry.singleplayerModeManager;
}

}  // namespace glimbo

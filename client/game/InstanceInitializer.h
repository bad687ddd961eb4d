/*
 * Holds one pointer per manager and publishes them all through a single private method that works
 * in both directions, filling the Instance statics from Awake and emptying them from the
 * destructor. Code elsewhere, such as ModeManager::StartGame, dereferences those statics without a
 * null check, so a manager can be reached only between these two moments. The creation order
 * returned here is what puts Awake ahead of the components that rely on it.
 */
#pragma once
// The registry of managers: copies each manager of the scene into its class's Instance at
// creation, before any other component is created, so every creation step can reach them.
#include "engine/core/Component.h"

namespace glimbo {

// Forward declarations are enough here because the class below holds nothing but pointers to these
// types; source that writes a manager's Instance needs that manager's full header.
class AnalyticsManager;
class ApplicationConstants;
class BoardManager;
class ConfettiManager;
class CreateRoomPanelManager;
class DailyCalendar;
class FullscreenPopUpManager;
class GameContainerManager;
class GameStartManager;
class GameTopBarManager;
class HelpPanelManager;
class InGameMessageManager;
class JoinRoomPanelManager;
class KeyboardManager;
class LanguageReferences;
class LanguageSelectionManager;
class LetterBoxReferences;
class LevelUnlockManager;
class LevelsManager;
class LocalizationManager;
class MainMenuManager;
class MultiplayerLobbyManager;
class MyStatsPanelManager;
class NotificationManager;
class NotificationRequestPanel;
class RateUsPanelManager;
class RequestManager;
class SingleplayerMenuManager;
class SingleplayerModeManager;
class SoundManager;
class StatsPanelManager;
class ThemeManager;
class WinPanelManager;
class WinPanelReferences;
class WordManagerRefs;
class WordReferences;

// A new manager with an Instance needs three things together: a forward declaration above, a
// pointer field here and its handling in Publish, for setting as well as for clearing.
class InstanceInitializer : public Component {
 public:
  // These start null and must point at the scene's managers before Awake runs, since a field still
  // null at that moment leaves its Instance null as well.
  WordReferences* wordReferences = nullptr;
  LevelsManager* levelsManager = nullptr;
  LevelUnlockManager* levelUnlockManager = nullptr;
  LetterBoxReferences* letterBoxReferences = nullptr;
  BoardManager* boardManager = nullptr;
  WordManagerRefs* wordManagerRefs = nullptr;
  KeyboardManager* keyboardManager = nullptr;
  GameStartManager* gameStartManager = nullptr;
  ApplicationConstants* applicationConstants = nullptr;
  GameContainerManager* gameContainerManager = nullptr;
  InGameMessageManager* inGameMessageManager = nullptr;
  SingleplayerModeManager* singleplayerModeManager = nullptr;
  WinPanelManager* winPanelManager = nullptr;
  WinPanelReferences* winPanelReferences = nullptr;
  ConfettiManager* confettiManager = nullptr;
  SingleplayerMenuManager* singleplayerMenuManager = nullptr;
  StatsPanelManager* statsPanelManager = nullptr;
  MainMenuManager* mainMenuManager = nullptr;
  NotificationManager* notificationManager = nullptr;
  NotificationRequestPanel* notificationRequestPanel = nullptr;
  DailyCalendar* dailyCalendar = nullptr;
  LocalizationManager* localizationManager = nullptr;
  LanguageSelectionManager* languageSelectionManager = nullptr;
  LanguageReferences* languageReferences = nullptr;
  ThemeManager* themeManager = nullptr;
  GameTopBarManager* topBarManager = nullptr;
  HelpPanelManager* helpPanelManager = nullptr;
  RateUsPanelManager* rateUsPanelManager = nullptr;
  RequestManager* requestManager = nullptr;
  MultiplayerLobbyManager* multiplayerLobbyManager = nullptr;
  CreateRoomPanelManager* createRoomPanelManager = nullptr;
  JoinRoomPanelManager* joinRoomPanelManager = nullptr;
  MyStatsPanelManager* myStatsPanelManager = nullptr;
  AnalyticsManager* analyticsManager = nullptr;
  SoundManager* soundManager = nullptr;
  FullscreenPopUpManager* fullscreenPopUpManager = nullptr;

  int CreationOrder() const override { return kRegistryCreationOrder; }
  // Clears every Instance again, when the scene goes away.
  ~InstanceInitializer() override;

 protected:
  void Awake() override;

 private:
  // Sets or clears every Instance.
  void Publish(bool set);
};

}  // namespace glimbo

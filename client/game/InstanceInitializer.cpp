/*
 * Fills the static Instance pointers through which managers reach one another, and empties them
 * when this component is destroyed. Awake and the destructor both run the member Publish over one
 * list, with true to set and false to clear, so the two directions cannot drift apart. Each entry
 * goes through the template, which handles a single pointer. Code that reaches a manager through
 * these pointers counts on Awake having run.
 */
#include "client/game/InstanceInitializer.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/game/ApplicationConstants.h"
#include "client/game/ConfettiManager.h"
#include "client/game/GameContainerManager.h"
#include "client/game/GameStartManager.h"
#include "client/game/InGameMessageManager.h"
#include "client/game/LevelUnlockManager.h"
#include "client/game/SingleplayerMenuManager.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/game/WinPanelManager.h"
#include "client/game/WinPanelReferences.h"
#include "client/multiplayer/CreateRoomPanelManager.h"
#include "client/multiplayer/JoinRoomPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/persistence/DailyCalendar.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/profile/MyStatsPanelManager.h"
#include "client/persistence/NotificationManager.h"
#include "client/persistence/NotificationRequestPanel.h"
#include "client/persistence/StatsPanelManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyboardManager.h"
#include "client/play/LetterBoxReferences.h"
#include "client/play/WordManagerRefs.h"
#include "client/presentation/GameTopBarManager.h"
#include "client/presentation/HelpPanelManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/RateUsPanelManager.h"
#include "client/presentation/SettingsPanelManager.h"
#include "client/presentation/ThemeManager.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/words/LevelsManager.h"
#include "client/words/WordReferences.h"

namespace glimbo {
namespace {
// Taking the pointer by reference lets the assignment reach the static itself. Both parameters
// share T, so pairing a slot with a manager of another type fails to compile.
template <typename T>
void Publish(T*& instance, T* manager, bool set) {
  if (set) {
    instance = manager;
  } else if (instance == manager) {
    // Clears the slot only while it still holds this object's manager. If a second initializer has
    // published its own managers before the first is destroyed, the comparison fails and the newer
    // pointers stay in place.
    instance = nullptr;
  }
}
}  // namespace

// Publishes what the member pointers hold at this moment, so they have to be assigned before
// Awake; one still null leaves its slot null.
void InstanceInitializer::Awake() { Publish(true); }

// The body runs before the members are destroyed, so they can still be compared with the slots.
// Code that may run after this has to test Instance for null, as ShareHelper does with
// ThemeManager.
InstanceInitializer::~InstanceInitializer() { Publish(false); }

// Inside the class the plain name Publish finds this one-argument member and hides the template,
// which is why each call below is written with glimbo:: in front.
void InstanceInitializer::Publish(bool set) {
  // Each line touches one slot and reads no other, so their order is free. A new manager needs a
  // line here to be both set and cleared.
  glimbo::Publish(WordReferences::Instance, wordReferences, set);
  glimbo::Publish(LevelsManager::Instance, levelsManager, set);
  glimbo::Publish(LevelUnlockManager::Instance, levelUnlockManager, set);
  glimbo::Publish(LetterBoxReferences::Instance, letterBoxReferences, set);
  glimbo::Publish(BoardManager::Instance, boardManager, set);
  glimbo::Publish(WordManagerRefs::Instance, wordManagerRefs, set);
  glimbo::Publish(KeyboardManager::Instance, keyboardManager, set);
  // The place in this list does not decide when GameStartManager starts; its creation order of 100
  // does.
  glimbo::Publish(GameStartManager::Instance, gameStartManager, set);
  glimbo::Publish(ApplicationConstants::Instance, applicationConstants, set);
  glimbo::Publish(GameContainerManager::Instance, gameContainerManager, set);
  glimbo::Publish(InGameMessageManager::Instance, inGameMessageManager, set);
  glimbo::Publish(SingleplayerModeManager::Instance, singleplayerModeManager, set);
  glimbo::Publish(WinPanelManager::Instance, winPanelManager, set);
  glimbo::Publish(WinPanelReferences::Instance, winPanelReferences, set);
  glimbo::Publish(ConfettiManager::Instance, confettiManager, set);
  glimbo::Publish(SingleplayerMenuManager::Instance, singleplayerMenuManager, set);
  glimbo::Publish(StatsPanelManager::Instance, statsPanelManager, set);
  glimbo::Publish(MainMenuManager::Instance, mainMenuManager, set);
  glimbo::Publish(NotificationManager::Instance, notificationManager, set);
  glimbo::Publish(NotificationRequestPanel::Instance, notificationRequestPanel, set);
  glimbo::Publish(DailyCalendar::Instance, dailyCalendar, set);
  glimbo::Publish(LocalizationManager::Instance, localizationManager, set);
  glimbo::Publish(LanguageSelectionManager::Instance, languageSelectionManager, set);
  glimbo::Publish(LanguageReferences::Instance, languageReferences, set);
  glimbo::Publish(ThemeManager::Instance, themeManager, set);
  glimbo::Publish(GameTopBarManager::Instance, topBarManager, set);
  glimbo::Publish(HelpPanelManager::Instance, helpPanelManager, set);
  glimbo::Publish(RateUsPanelManager::Instance, rateUsPanelManager, set);
  glimbo::Publish(SettingsPanelManager::Instance, settingsPanelManager, set);
  glimbo::Publish(RequestManager::Instance, requestManager, set);
  glimbo::Publish(MultiplayerLobbyManager::Instance, multiplayerLobbyManager, set);
  glimbo::Publish(CreateRoomPanelManager::Instance, createRoomPanelManager, set);
  glimbo::Publish(JoinRoomPanelManager::Instance, joinRoomPanelManager, set);
  glimbo::Publish(MyStatsPanelManager::Instance, myStatsPanelManager, set);
  glimbo::Publish(AnalyticsManager::Instance, analyticsManager, set);
  glimbo::Publish(SoundManager::Instance, soundManager, set);
  glimbo::Publish(FullscreenPopUpManager::Instance, fullscreenPopUpManager, set);
}

}  // namespace glimbo

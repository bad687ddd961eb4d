#pragma once
// The main menu: the entry to the game modes, the language button, sharing the game and
// leaving it, and the daily challenge card. Each showing of the menu fetches the day's
// challenge in the selected language; the card shows loading until it arrives (or, after a
// failed fetch, an offline line with a retry), then either the play button or, once today's
// challenge is won or lost, the countdown to the next one. An answer fetched for a language
// the player has since left is dropped and the fetch sent again.
#include <cstdint>
#include <optional>
#include <string>

#include "client/game/GameStartManager.h"
#include "client/service/RequestCallback.h"
#include "common/wire/ResponseData.h"
#include "engine/core/Component.h"

namespace glimbo {

class Button;
class Image;
class MultiplayerModeManager;
class SceneObject;
class SingleplayerModeManager;
class Text;

class MainMenuManager : public Component, public RequestCallback::GetDailyChallengeCallback {
 public:
  static inline MainMenuManager* Instance = nullptr;

  SceneObject* gameContainer = nullptr;
  SceneObject* mainMenuLogoContainer = nullptr;
  Image* languageSelectionImage = nullptr;
  Button* shareAppButton = nullptr;
  SingleplayerModeManager* singleplayerModeManager = nullptr;
  MultiplayerModeManager* multiplayerModeManager = nullptr;

  // The daily card. Designer-set, except the received challenge and its clocks.
  float dailyRequestRetryInterval = 5;
  // While the next word is due but not yet handed out, the wait between two asks.
  float dueWordRequestInterval = 1;
  SceneObject* readyContainer = nullptr;
  SceneObject* notReadyContainer = nullptr;
  SceneObject* loadingContainer = nullptr;
  // Shown instead of loading after a fetch failed; holds the retry button.
  SceneObject* offlineContainer = nullptr;
  Text* remainingTimeText = nullptr;
  Button* dailyStatsButton = nullptr;
  // The challenge last received; cleared whenever the menu is shown.
  std::optional<ResponseData::DailyChallengeData::ChallengeData> dailyChallengeData;
  // The engine's time when it was received.
  double dailyChallengeRetrieveTime = 0;
  // The service's clock minus the device timestamp then, in whole seconds.
  std::int64_t serverClientSecondsDiff = 0;

  // The centre logo is hidden on screens wider than this (width / height).
  static constexpr float kLogoHiddenAboveAspect = 0.59f;

  void SingleplayerPlayClicked();
  void MultiplayerPlayClicked();
  void LanguageButtonClicked();
  void ShareAppClicked();
  void MainMenuExitClicked();
  // The system back key on the bare menu (nothing over it) asks whether to leave the game.
  void SystemBackPressed();
  void GameBackButtonClicked();
  // Also leaves a match that runs.
  void GoBackToMenu();
  void Close();
  void UpdateLanguage();

  void UpdateDailyCard();
  // Asks for the challenge after `delay` seconds, while the menu is shown.
  void RequestDailyChallengeData(float delay);
  void GetDailyChallengeSucceed(const ResponseData::DailyChallengeData& data) override;
  void GetDailyChallengeFailed(const std::string& error) override;
  void DailyChallengePlayClicked();
  // Leaves the menu for the archive's game of that day.
  void PlayArchiveDay(const ResponseData::DailyChallengeData::ChallengeData& day);
  // The offline line's retry: asks at once, without waiting for the retry interval.
  void DailyRetryClicked();
  // The statistics button shows once a daily challenge of the selected language was played,
  // won or lost.
  void UpdateStatsButton();
  // Whole seconds until the next challenge, counted on from the moment this one arrived.
  std::int64_t RemainingSeconds() const;
  // The same with its fraction.
  double RemainingSecondsExactly() const;

  // The menu is made after the start of the app has counted this start, so the share button
  // already knows whether this is the first one.
  int CreationOrder() const override { return GameStartManager::kCreationOrder + 1; }

 protected:
  void Awake() override;
  void OnShown() override;
  void Update() override;

 private:
  Routine RequestDailyChallengeRoutine(float delay);
  void SendDailyChallengeRequest();
  void ShowDailyState(SceneObject* shown);
  void BreakStreakIfADayWasSkipped(int dayNo);

  RoutineHandle dailyRequestRoutine;
  // The language the fetch in flight was sent for.
  std::string dailyRequestLanguage;
  // Whether the last fetch since the menu was shown failed to reach the service.
  bool dailyRequestFailed = false;
  // When a fetch was last sent, in the engine's real time.
  double dailyRequestSentAt = -1e9;
};

}  // namespace glimbo

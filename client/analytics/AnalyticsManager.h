/*
 * Offers game code one method per tracked moment, while the private helpers build the parameters
 * and hold back events until the SDK runs. Game code can call any of the methods at any time: a
 * call made too early has no effect.
 */
#pragma once
// Turns game moments into events for the platform analytics SDK. Until the SDK has confirmed
// at creation that it can run, events are dropped, not queued.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class AnalyticsManager : public Component {
 public:
  static inline AnalyticsManager* Instance = nullptr;

  // Turned on by WaitForDependencies after the SDK has started, and tested by each helper before
  // it sends.
  bool isReady = false;

  void DailyGameStarted(const std::string& lang, int day);
  void DailyGameWon(const std::string& lang, int day);
  void DailyGameLost(const std::string& lang, int day);
  void LevelGameStarted(const std::string& lang, int level, int letterCount);
  void LevelGameWon(const std::string& lang, int level, int letterCount);
  void LevelGameLost(const std::string& lang, int level, int letterCount);
  void MultiplayerGameStarted(bool isPrivate);
  void MultiplayerGameWon(bool isPrivate);
  void MultiplayerGameLost(bool isPrivate);
  void MultiplayerGameDraw(bool isPrivate);
  void DailyChallengeClicked(const std::string& lang);
  // The overloads without a language use the one selected in the preferences.
  void DailyChallengeClicked();
  void SingleplayerLevelClicked(const std::string& lang);
  void SingleplayerLevelClicked();
  void MultiplayerClicked(const std::string& lang);
  void MultiplayerClicked();

 protected:
  void Awake() override;

 private:
  Routine WaitForDependencies();
  // The helpers take the event's name as it is sent and do the readiness test, so a new event
  // should go through one of them.
  void DailyEvent(const char* name, const std::string& lang, int day);
  void LevelEvent(const char* name, const std::string& lang, int level, int letterCount);
  void MultiplayerEvent(const char* name, bool isPrivate);
  void LanguageEvent(const char* name, const std::string& lang);
};

}  // namespace glimbo

#include "client/presentation/MainMenuManager.h"

#include <cmath>

#include "client/game/ShareHelper.h"
#include "client/game/SingleplayerMenuManager.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/DailyStats.h"
#include "client/persistence/NotificationManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/service/RequestManager.h"
#include "client/ui/ScreenUtils.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {

void MainMenuManager::Awake() {
  shareAppButton->Object().SetShown(PrefsManager::GetSessionCount() > 1);
  if (ScreenUtils::GetAspectRatio() > kLogoHiddenAboveAspect) mainMenuLogoContainer->Hide();
}

void MainMenuManager::OnShown() {
  dailyChallengeData.reset();
  dailyRequestFailed = false;
  UpdateDailyCard();
  UpdateLanguage();
  UpdateStatsButton();
  RequestDailyChallengeData(0);
}

void MainMenuManager::Update() { UpdateDailyCard(); }

void MainMenuManager::SystemBackPressed() {
  if (gameContainer->IsShown() || !Engine::Current().CanQuit()) return;
  // One press too many while closing panels must not end the game.
  FullscreenPopUpManager::Instance->Build()
      .SetText(LocalizationManager::GetLocalizedText(TranslatedStatement::QuitGameQuestion))
      .SetConfirmButton(TranslatedStatement::QuitUppercase, [this] { MainMenuExitClicked(); })
      .SetCloseButton()
      .Show();
}

void MainMenuManager::SingleplayerPlayClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  SingleplayerMenuManager::Instance->OpenPanel();
  Object().Hide();
}

void MainMenuManager::MultiplayerPlayClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  MultiplayerLobbyManager::Instance->OpenLobby();
  Object().Hide();
}

void MainMenuManager::LanguageButtonClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  LanguageSelectionManager::Instance->OpenLanguageSelectionPanel();
}

void MainMenuManager::ShareAppClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  ShareHelper::ShareApp();
}

void MainMenuManager::MainMenuExitClicked() { Engine::Current().Quit(); }

void MainMenuManager::GameBackButtonClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  if (multiplayerModeManager == nullptr || ModeManager::Current != multiplayerModeManager ||
      !multiplayerModeManager->IsMatchRunning()) {
    GoBackToMenu();
    return;
  }
  // Leaving a running match loses it: the player is asked first.
  FullscreenPopUpManager::Instance->Build()
      .SetText(LocalizationManager::GetLocalizedText(TranslatedStatement::LeaveMatchQuestion))
      .SetConfirmButton(TranslatedStatement::LeaveUppercase,
                        [this] {
                          // The match may have ended while the question was open; then there
                          // is nothing left to give up.
                          multiplayerModeManager->LeaveMatch();
                          GoBackToMenu();
                        })
      .SetCloseButton()
      .Show();
}

void MainMenuManager::GoBackToMenu() {
  Object().Show();
  gameContainer->Hide();
  if (multiplayerModeManager != nullptr && ModeManager::Current == multiplayerModeManager)
    multiplayerModeManager->EndGame();
}

void MainMenuManager::Close() { Object().Hide(); }

void MainMenuManager::UpdateLanguage() {
  languageSelectionImage->SetPicture(
      LanguageReferences::Instance->GetLanguageShadowedSprite(PrefsManager::GetSelectedLanguage()).value_or(""));
}

void MainMenuManager::UpdateStatsButton() {
  // A lost challenge counts too: the statistics record losses as well as wins.
  const std::string language = PrefsManager::GetSelectedLanguage();
  dailyStatsButton->Object().SetShown(PrefsManager::GetDailyStatsLastRecordedDay(language) > 0);
}

void MainMenuManager::RequestDailyChallengeData(float delay) {
  // The requests belong to the menu: a hidden menu asks again when it is shown. One waiting
  // retry is enough, however many failures arrive while it waits.
  if (!IsShownInHierarchy() || Engine::Current().Routines().IsRunning(dailyRequestRoutine)) return;
  dailyRequestRoutine = StartRoutine(RequestDailyChallengeRoutine(delay));
}

Routine MainMenuManager::RequestDailyChallengeRoutine(float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  SendDailyChallengeRequest();
}

void MainMenuManager::SendDailyChallengeRequest() {
  RequestManager& requests = *RequestManager::Instance;
  // A send while one is in flight is dropped: the answer on its way keeps its language.
  if (requests.IsBusy(requests.getDailyChallengeRequest)) return;
  dailyRequestLanguage = PrefsManager::GetSelectedLanguage();
  dailyRequestSentAt = Time::realtimeSinceStartup();
  requests.SendGetDailyChallengeRequest(*this, dailyRequestLanguage,
                                        static_cast<std::int64_t>(TimeHelper::GetDeviceTs()));
}

void MainMenuManager::GetDailyChallengeSucceed(const ResponseData::DailyChallengeData& data) {
  if (dailyRequestLanguage != PrefsManager::GetSelectedLanguage()) {
    // The player changed the language while this answer was on its way: it is another
    // language's word, which this card can neither show nor play.
    RequestDailyChallengeData(0);
    return;
  }
  dailyRequestFailed = false;
  if (!data.succeed) {
    RequestDailyChallengeData(dailyRequestRetryInterval);
    UpdateDailyCard();
    return;
  }
  dailyChallengeRetrieveTime = Time::realtimeSinceStartup();
  serverClientSecondsDiff =
      static_cast<std::int64_t>(std::trunc(static_cast<double>(data.data.current_ts) - TimeHelper::GetDeviceTs()));
  dailyChallengeData = data.data;
  BreakStreakIfADayWasSkipped(data.data.day_no);
  NotificationManager::Instance->ScheduleNotifications(RemainingSeconds());
  UpdateDailyCard();
}

void MainMenuManager::GetDailyChallengeFailed(const std::string&) {
  dailyRequestFailed = true;
  RequestDailyChallengeData(dailyRequestRetryInterval);
  UpdateDailyCard();
}

void MainMenuManager::DailyRetryClicked() {
  SoundManager::Instance->Play("button_tap");
  dailyRequestFailed = false;
  StopRoutine(dailyRequestRoutine);
  RequestDailyChallengeData(0);
  UpdateDailyCard();
}

void MainMenuManager::BreakStreakIfADayWasSkipped(int dayNo) {
  // A streak lives on only when the last win was yesterday's or today's challenge.
  const std::string language = PrefsManager::GetSelectedLanguage();
  if (PrefsManager::GetLastCompletedDayNo(language) + 1 >= dayNo) return;
  DailyStats& stats = DailyStats::GetDailyStats(language);
  stats.SetCurrentStreak(0);
  PrefsManager::SaveDailyStats(stats, language);
}

std::int64_t MainMenuManager::RemainingSeconds() const {
  return static_cast<std::int64_t>(std::trunc(RemainingSecondsExactly()));
}

double MainMenuManager::RemainingSecondsExactly() const {
  if (!dailyChallengeData) return 0;
  // The timestamps have ten digits: they are subtracted as integers, and only the elapsed
  // time since receipt, with its fraction, is a floating value.
  const std::int64_t atReceipt =
      serverClientSecondsDiff + dailyChallengeData->next_word_ts - dailyChallengeData->current_ts;
  const double elapsed = Time::realtimeSinceStartup() - dailyChallengeRetrieveTime;
  return static_cast<double>(atReceipt) - elapsed;
}

void MainMenuManager::ShowDailyState(SceneObject* shown) {
  for (SceneObject* state : {loadingContainer, offlineContainer, readyContainer, notReadyContainer}) {
    state->SetShown(state == shown);
  }
}

void MainMenuManager::UpdateDailyCard() {
  if (!dailyChallengeData) {
    ShowDailyState(dailyRequestFailed ? offlineContainer : loadingContainer);
    return;
  }
  if (PrefsManager::GetDailyStatsLastRecordedDay(PrefsManager::GetSelectedLanguage()) < dailyChallengeData->day_no) {
    // Also a challenge started and left half-way: playing it resumes the saved guesses.
    ShowDailyState(readyContainer);
    return;
  }
  ShowDailyState(notReadyContainer);
  const std::int64_t remaining = RemainingSeconds();
  if (remaining <= 0) {
    // The next word is due: ask at once, and while the service still hands out today's word,
    // again every interval, never every frame. After a failure the retry waiting its interval
    // asks next.
    const double sinceAsked = Time::realtimeSinceStartup() - dailyRequestSentAt;
    if (sinceAsked >= dueWordRequestInterval - 1e-6) RequestDailyChallengeData(0);
    Engine::Current().WakeAfter(dueWordRequestInterval - sinceAsked);
    return;
  }
  remainingTimeText->SetText(TimeHelper::GetHoursWellFormatted(remaining) + ":" +
                             TimeHelper::GetMinutesWellFormatted(remaining) + ":" +
                             TimeHelper::GetSecondsWellFormatted(remaining));
  // The count-down shows whole seconds: the next frame is wanted when it next changes.
  const double exact = RemainingSecondsExactly();
  Engine::Current().WakeAfter(exact - (std::ceil(exact) - 1));
}

void MainMenuManager::DailyChallengePlayClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  gameContainer->Show();
  singleplayerModeManager->StartDailyChallenge();
  Object().Hide();
}

void MainMenuManager::PlayArchiveDay(const ResponseData::DailyChallengeData::ChallengeData& day) {
  gameContainer->Show();
  singleplayerModeManager->StartArchiveGame(day);
  Object().Hide();
}

}  // namespace glimbo

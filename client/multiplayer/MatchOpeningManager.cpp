/*
 * Runs a timed count as a coroutine and hands control back through a callback. Open replaces a
 * count still running, whose callback then never runs, and keeps the new routine's handle in
 * `counting`, which IsOpening asks about. CountRoutine wakes only when the number changes.
 */
#include "client/multiplayer/MatchOpeningManager.h"

#include <algorithm>
#include <cmath>

#include "client/presentation/LanguageReferences.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {

void MatchOpeningManager::Open(const std::string& language, float seconds, std::function<void()> opened) {
  if (counting) StopRoutine(counting);
  if (seconds <= 0) {
    Object().Hide();
    if (opened) opened();
    return;
  }
  languageBadge->SetPicture(LanguageReferences::Instance->GetLanguageShadowedSprite(language).value_or(""));
  Object().Show();
  counting = StartRoutine(CountRoutine(seconds, std::move(opened)));
}

bool MatchOpeningManager::IsOpening() const { return Engine::Current().Routines().IsRunning(counting); }

void MatchOpeningManager::ShowCount(float secondsLeft) {
  // 3 for the first of the last three seconds, down to 1: the guesses open as 1 goes.
  const int count = std::clamp(static_cast<int>(std::ceil(secondsLeft)), 1, longestCount);
  countText->SetText(std::to_string(count));
}

Routine MatchOpeningManager::CountRoutine(float seconds, std::function<void()> opened) {
  // A fixed end time keeps late wake-ups from adding up.
  const double opensAt = Time::realtimeSinceStartup() + seconds;
  for (double left = seconds; left > 0; left = opensAt - Time::realtimeSinceStartup()) {
    // With 5 seconds and `longestCount` 3: shows 3 and waits 2, then 3, 2 and 1 for a second each.
    ShowCount(static_cast<float>(left));
    // Until the number shown changes.
    const double shownFor = left > longestCount ? left - longestCount : left - (std::ceil(left) - 1);
    co_await WaitSeconds(std::max(shownFor, 0.001));
  }
  // Cleared before `opened` runs, so a new Open from there does not stop the routine it is called
  // from.
  counting.Reset();
  Object().Hide();
  if (opened) opened();
}

}  // namespace glimbo

#include "client/multiplayer/RemainingTimeManager.h"

#include <algorithm>
#include <cmath>

#include "client/presentation/ThemeTextColor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {
constexpr float kFillSteps = 500;

// Minutes and seconds, "2:50": a bare count of seconds ("170") is hard to read at a glance.
std::string MinutesAndSeconds(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
}  // namespace

void RemainingTimeManager::StartTimer(float total) {
  totalTime = total;
  startTime = Time::realtimeSinceStartup();
  UpdateUI();
  isCounting = true;
  Object().Show();
}

void RemainingTimeManager::ShowFull(float total) {
  StartTimer(total);
  isCounting = false;
}

void RemainingTimeManager::Stop() {
  isCounting = false;
  Object().Hide();
}

// Only the redraw stops: startTime is kept, so GetRemainingTime goes on falling while the display
// stands still.
void RemainingTimeManager::Pause() { isCounting = false; }

void RemainingTimeManager::Update() {
  if (!isCounting) return;
  UpdateUI();
  // The clock shows whole seconds and the bar rounds to its steps: the next frame is wanted
  // when the remaining time next falls below a whole second or half-way between two steps.
  const double remaining = GetRemainingTime();
  if (remaining <= 0) return;
  double wait = remaining - (std::ceil(remaining) - 1);
  if (const double step = totalTime / kFillSteps; step > 0) {
    const double steps = remaining / step;
    wait = std::min(wait, (steps - (std::ceil(steps - 0.5) - 0.5)) * step);
  }
  Engine::Current().WakeAfter(wait);
}

float RemainingTimeManager::GetRemainingTime() const {
  const double elapsed = Time::realtimeSinceStartup() - startTime;
  // The upper bound is held at 0 or more because std::clamp requires it not to be below the lower
  // one; a negative total therefore gives 0.
  return std::clamp(static_cast<float>(totalTime - elapsed), 0.0f, std::max(totalTime, 0.0f));
}

void RemainingTimeManager::UpdateUI() {
  const float remaining = GetRemainingTime();
  remainingTimeText->SetText(MinutesAndSeconds(static_cast<int>(std::trunc(remaining))));
  // The bar moves in steps of a fifth of a percent, finer than its pixels, so a window does
  // not redraw every frame just for it.
  const float share = totalTime > 0 ? std::clamp(remaining / totalTime, 0.0f, 1.0f) : 0.0f;
  clockFillImage->SetFillAmount(std::round(share * kFillSteps) / kFillSteps);
  if (remainingTimeColor != nullptr) {
    remainingTimeColor->UpdateComponentWithDataKey(remaining <= warningSeconds ? "match_timer_warning"
                                                                               : "match_timer_text");
  }
}

}  // namespace glimbo

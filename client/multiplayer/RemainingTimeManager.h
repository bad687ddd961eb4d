#pragma once
// The match count-down in the top bar: the time left in minutes and whole seconds ("2:50") and
// a bar of the share of time left. It only shows the time: the game service ends the match, so at 0 it waits there.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class Image;
class Text;
class ThemeTextColor;

class RemainingTimeManager : public Component {
 public:
  Text* remainingTimeText = nullptr;
  Image* clockFillImage = nullptr;
  // The last seconds are shown in the warning colour.
  ThemeTextColor* remainingTimeColor = nullptr;
  float warningSeconds = 10;

  void StartTimer(float total);
  // Shows the whole of `total` without counting: the match has not opened yet.
  void ShowFull(float total);
  // Stops counting and hides the count-down.
  void Stop();
  // Stops counting; the last value stays on show.
  void Pause();

  float GetRemainingTime() const;
  bool IsCounting() const { return isCounting; }

 protected:
  void Update() override;
  void UpdateUI();

 private:
  double startTime = 0;
  float totalTime = 0;
  bool isCounting = false;
};

}  // namespace glimbo

#pragma once
// One cell of the daily calendar: a day solved, failed, missed or still to come, or a cell
// outside the month.
#include "engine/core/Component.h"

namespace glimbo {

class CanvasGroup;
class Image;
class Text;

class CalendarDayUI : public Component {
 public:
  // The opacity of a cell outside the month.
  static constexpr float kNotExistsOpacity = 0.2f;

  CanvasGroup* canvasGroup = nullptr;
  Image* solvedIcon = nullptr;
  Image* missedIcon = nullptr;
  Image* failedIcon = nullptr;
  Text* dayOfMonthText = nullptr;

  void MakeSolved();
  void MakeMissed();
  void MakeFailed();
  void MakeNotReady();
  void MakeNotExists();
  void SetDayOfMonth(int day);

 private:
  struct Look {
    float opacity;
    bool reacts;
    bool dayShown;
    bool solved;
    bool missed;
    bool failed;
  };
  void Apply(const Look& look);
};

}  // namespace glimbo

#pragma once
// One cell of the daily calendar: a day solved, failed, missed, still to come or before the
// first recorded day, or a cell outside the month. Days with no result to show have a muted
// number; today has a ring.
#include "engine/core/Component.h"

namespace glimbo {

class CanvasGroup;
class Image;
class SceneObject;
class Text;
class ThemeComponentBase;

class CalendarDayUI : public Component {
 public:
  // The opacity of a cell outside the month.
  static constexpr float kNotExistsOpacity = 0.2f;

  CanvasGroup* canvasGroup = nullptr;
  Image* solvedIcon = nullptr;
  Image* missedIcon = nullptr;
  Image* failedIcon = nullptr;
  Text* dayOfMonthText = nullptr;
  ThemeComponentBase* dayOfMonthColor = nullptr;
  SceneObject* todayRing = nullptr;

  static constexpr const char* kDayKey = "calendar_day_text";
  static constexpr const char* kQuietDayKey = "calendar_future_day_text";

  void MakeSolved();
  void MakeMissed();
  void MakeFailed();
  void MakeNotReady();
  void MakeNotRecorded();
  void MakeNotExists();
  void SetDayOfMonth(int day);
  void SetToday(bool today);

 private:
  struct Look {
    float opacity;
    bool reacts;
    bool dayShown;
    bool solved;
    bool missed;
    bool failed;
    bool quiet;
  };
  void Apply(const Look& look);
};

}  // namespace glimbo

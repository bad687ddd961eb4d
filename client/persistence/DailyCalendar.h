#pragma once
// The month calendar of the daily challenge: per day whether it was solved, failed or missed,
// is still to come, or lies before the player's first recorded day (then it shows no mark:
// nothing was missed before the game was played). Today is ringed. It opens on the current
// month; the arrows go a month back without limit, and on up to the current month, since
// later months hold nothing yet.
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class CalendarDayUI;
class Localization;
class SceneObject;
class Text;

class DailyCalendar : public Component {
 public:
  static inline DailyCalendar* Instance = nullptr;

  // In reading order, Sunday first in each row; six rows of seven cover every month.
  std::vector<CalendarDayUI*> calendarDays;
  Text* monthAndYearText = nullptr;
  Localization* bottomInfoTextLocalization = nullptr;
  // Hidden while the current month is shown.
  SceneObject* nextMonthButton = nullptr;
  int year = 1970;
  int month = 1;  // 1 to 12

  void OpenPanel();
  void ClosePanel();
  void PreviousMonthClicked();
  void NextMonthClicked();
  void RefreshCalendar();

 protected:
  void OnShown() override;
};

}  // namespace glimbo

#pragma once
// The month calendar of the daily challenge: per day whether it was solved, failed or missed,
// or is still to come. It opens on the current month; the arrows go a month back or on, with
// no limit either way.
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class CalendarDayUI;
class Localization;
class Text;

class DailyCalendar : public Component {
 public:
  static inline DailyCalendar* Instance = nullptr;

  // In reading order, Sunday first in each row; six rows of seven cover every month.
  std::vector<CalendarDayUI*> calendarDays;
  Text* monthAndYearText = nullptr;
  Localization* bottomInfoTextLocalization = nullptr;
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

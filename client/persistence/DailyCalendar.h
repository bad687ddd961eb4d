#pragma once
// The month calendar of the daily challenge: per day whether it was solved, failed or missed,
// or is still to come. It opens on the current month; the arrows go a month back or on, with
// no limit either way.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class CalendarDayUI;
class Localization;
class Text;

class DailyCalendar : public Component {
 public:
  static inline DailyCalendar* Instance = nullptr;

  // In reading order, each row starting on the first day of the week of the display language
  // (Monday, or Sunday in English); six rows of seven cover every month.
  std::vector<CalendarDayUI*> calendarDays;
  // The weekday initials above the columns, left to right.
  std::vector<Localization*> dayInitials;
  Text* monthAndYearText = nullptr;
  Localization* bottomInfoTextLocalization = nullptr;
  int year = 1970;
  int month = 1;  // 1 to 12

  void OpenPanel();
  void ClosePanel();
  void PreviousMonthClicked();
  void NextMonthClicked();
  void RefreshCalendar();

  // The weekday a calendar row starts on in a language, Sunday = 0 through Saturday = 6.
  static int FirstWeekday(const std::string& language);

 protected:
  void OnShown() override;
};

}  // namespace glimbo

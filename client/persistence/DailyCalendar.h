#pragma once
// The month calendar of the daily challenge: per day whether it was solved, failed or missed,
// is still to come, or lies before the player's first recorded day (then it shows no mark:
// nothing was missed before the game was played). Today is ringed, and open until it ends: it
// shows no mark until its challenge is won or lost. The calendar opens on the current month;
// the arrows go a month back without limit, and on up to the current month, since later
// months hold nothing yet.
#include <string>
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

  // In reading order, each row starting on the first day of the week of the display language
  // (Monday, or Sunday in English); six rows of seven cover every month.
  std::vector<CalendarDayUI*> calendarDays;
  // The weekday initials above the columns, left to right.
  std::vector<Localization*> dayInitials;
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

  // The weekday a calendar row starts on in a language, Sunday = 0 through Saturday = 6.
  static int FirstWeekday(const std::string& language);

 protected:
  void OnShown() override;
};

}  // namespace glimbo

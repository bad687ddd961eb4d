#pragma once
// The month calendar of the daily challenge: per day whether it was solved, failed or missed,
// played late, is still to come, or lies before the player's first recorded day (then it shows
// no mark: nothing was missed before the game was played). Today is ringed, and open until it
// ends: it shows no mark until its challenge is won or lost. The calendar opens on the current
// month; the arrows go a month back without limit, and on up to the current month, since later
// months hold nothing yet.
//
// The archive: once today's challenge is known (and with it the launch date, as many days
// before it as its number less one), a tap on a past day since the launch that was neither
// solved, failed nor played late asks the game service for that day's word and plays it as an
// archive game. Without today's challenge no day opens.
#include <string>
#include <vector>

#include "client/service/RequestCallback.h"
#include "engine/core/Component.h"

namespace glimbo {

class CalendarDayUI;
class Localization;
class SceneObject;
class Text;

class DailyCalendar : public Component, public RequestCallback::GetDailyArchiveCallback {
 public:
  static inline DailyCalendar* Instance = nullptr;

  // In reading order, each row starting on the first day of the week of the display language
  // (Monday, or Sunday in English); six rows of seven cover every month.
  std::vector<CalendarDayUI*> calendarDays;
  // The weekday initials above the columns, left to right.
  std::vector<Localization*> dayInitials;
  Text* monthAndYearText = nullptr;
  Localization* bottomInfoTextLocalization = nullptr;
  // "Tap a past day to play its word", shown while the archive is open.
  SceneObject* archiveHint = nullptr;
  // Hidden while the current month is shown.
  SceneObject* nextMonthButton = nullptr;
  int year = 1970;
  int month = 1;  // 1 to 12

  void OpenPanel();
  void ClosePanel();
  void PreviousMonthClicked();
  void NextMonthClicked();
  void RefreshCalendar();
  // A tap on the cell of that index: the archive's day, if it is one.
  void DayClicked(size_t cell);
  void GetDailyArchiveSucceed(const ResponseData::DailyChallengeData& data) override;
  void GetDailyArchiveFailed(const std::string& error) override;

  // The weekday a calendar row starts on in a language, Sunday = 0 through Saturday = 6.
  static int FirstWeekday(const std::string& language);

 protected:
  void OnShown() override;
};

}  // namespace glimbo

/*
 * Fills a fixed grid of cells with one month and starts archive games from it. Showing the panel
 * or pressing an arrow sets year and month, and RefreshCalendar then rebuilds the whole grid from
 * the saved day sets, today's date and the launch date. A past day without a record gets an
 * archive date on its cell; DayClicked sends that date to the service, and the answer comes back
 * to this object, which hides itself and hands the word to the main menu.
 */
#include "client/persistence/DailyCalendar.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "client/game/SingleplayerModeManager.h"
#include "client/persistence/CalendarDayUI.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/TimeHelper.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/presentation/LocalDateText.h"
#include "client/presentation/Localization.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// The month, 1 to 12, is added to this, so January is 9201 and December 9212.
constexpr int kFirstMonthStatement = 9200;
// The weekday, 0 for Sunday to 6 for Saturday, is added to this, so the initials run from 9001 to
// 9007.
constexpr int kSundayInitialStatement = 9001;

struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;
  // The default comparison goes through the fields in the order they are declared, so year, month
  // and day must stay in this order for dates to sort by time.
  auto operator<=>(const Date&) const = default;
};

// A "yyyy-MM-dd" text as a date; none for any other text.
std::optional<Date> ParseDate(const std::string& text) {
  Date date;
  char end = 0;
  // The closing %c catches text after the day: "2024-05-07x" yields four items and is refused,
  // just as a text with fewer than three numbers is.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &end) != 3) return std::nullopt;
  return date;
}

// If the text cannot be read, today counts as 1 January 1970.
Date Today() { return ParseDate(TimeHelper::GetNowYearMonthDay()).value_or(Date{}); }

// The first day of the daily challenge: today's challenge less its number of days before it.
std::optional<Date> LaunchDate() {
  using namespace std::chrono;
  const auto& today = MainMenuManager::Instance->dailyChallengeData;
  // A day number below 1 would put the launch after today.
  if (!today || today->day_no < 1) return std::nullopt;
  const auto date = ParseDate(today->GetDateTimeYMD());
  if (!date) return std::nullopt;
  // Counting in sys_days carries the step across month ends: challenge 32 on 2024-03-05 goes back
  // 31 days to 2024-02-03, and challenge 1 gives today itself.
  const year_month_day launch{sys_days{year{date->year} / date->month / date->day} - days{today->day_no - 1}};
  if (!launch.ok()) return std::nullopt;
  return Date{static_cast<int>(launch.year()), static_cast<int>(static_cast<unsigned>(launch.month())),
              static_cast<int>(static_cast<unsigned>(launch.day()))};
}

}  // namespace

void DailyCalendar::OpenPanel() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Show();
}

void DailyCalendar::ClosePanel() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
}

void DailyCalendar::OnShown() {
  const Date today = Today();
  year = today.year;
  month = today.month;
  RefreshCalendar();
}

void DailyCalendar::PreviousMonthClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  if (--month < 1) {
    month = 12;
    --year;
  }
  RefreshCalendar();
}

void DailyCalendar::NextMonthClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  const Date today = Today();
  // Both sides use the first of the month, so the day of today plays no part. The check is needed
  // besides the hidden button, because RefreshCalendar skips the hiding when nextMonthButton is
  // not set.
  if (Date{year, month, 1} >= Date{today.year, today.month, 1}) return;
  if (++month > 12) {
    month = 1;
    ++year;
  }
  RefreshCalendar();
}

int DailyCalendar::FirstWeekday(const std::string& language) {
  // English calendars start on Sunday; Turkish, German and Spanish ones on Monday.
  return language == "English" ? 0 : 1;
}

void DailyCalendar::RefreshCalendar() {
  using namespace std::chrono;
  // Two languages are at work here: the day records belong to the selected one, while the date
  // text, the weekday initials and the start of the week follow LookupLanguage.
  const std::string lang = PrefsManager::GetSelectedLanguage();
  bottomInfoTextLocalization->UpdateText({LocalDateText::FromStoredDay(
      LocalizationManager::LookupLanguage(), PrefsManager::GetDailyChallengeCalendarFirstRecordedDay(lang))});
  const auto completed = PrefsManager::GetDailyChallengeCompletedDaysAsSet(lang);
  const auto failed = PrefsManager::GetDailyChallengeFailedDaysAsSet(lang);
  const auto late = PrefsManager::GetDailyChallengeLateDaysAsSet(lang);
  const auto launch = LaunchDate();
  if (archiveHint != nullptr) archiveHint->SetShown(launch.has_value());
  const auto firstRecorded = ParseDate(PrefsManager::GetDailyChallengeCalendarFirstRecordedDay(lang));

  const Date today = Today();
  if (nextMonthButton != nullptr) nextMonthButton->SetShown(Date{year, month, 1} < Date{today.year, today.month, 1});
  const auto shown = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)};
  const int daysInMonth = static_cast<int>(static_cast<unsigned>((shown / last).day()));
  const int weekStart = FirstWeekday(LocalizationManager::LookupLanguage());
  for (size_t column = 0; column < dayInitials.size(); ++column) {
    // The modulo wraps the week round: with a Monday start, column 0 gives 9002 and column 6 gives
    // (1 + 6) % 7 = 0, which is Sunday's 9001.
    dayInitials[column]->translatedStatement =
        static_cast<TranslatedStatement>(kSundayInitialStatement + (weekStart + static_cast<int>(column)) % 7);
    dayInitials[column]->UpdateText();
  }
  // Cells before the first of the month: its weekday counted from the start of the week.
  const int firstWeekday = (static_cast<int>(weekday{sys_days{shown / 1}}.c_encoding()) - weekStart + 7) % 7;

  int day = 1;
  for (size_t index = 0; index < calendarDays.size(); ++index) {
    CalendarDayUI& cell = *calendarDays[index];
    // day advances only on cells that hold a day, so this one test blanks the cells before the
    // first and after the last of the month.
    if (static_cast<int>(index) < firstWeekday || day > daysInMonth) {
      cell.MakeNotExists();
      cell.SetToday(false);
      continue;
    }
    cell.SetDayOfMonth(day);
    const Date shownDay{year, month, day};
    // The saved sets are searched by text, so this format must match the one the days were stored
    // in.
    const std::string date = TimeHelper::GetYearMonthDayFormatted(year, month, day);
    // Records are tested before the date, so today shows its result as soon as it has one. A day
    // found in several sets takes the first match: solved, then failed, then late.
    if (completed.contains(date)) {
      cell.MakeSolved();
    } else if (failed.contains(date)) {
      cell.MakeFailed();
    } else if (late.contains(date)) {
      cell.MakePlayedLate();
    } else if (shownDay >= today) {  // the day has not begun yet, or is still open
      cell.MakeNotReady();
    } else {
      if (firstRecorded && shownDay < *firstRecorded) {
        cell.MakeNotRecorded();
      } else {
        cell.MakeMissed();
      }
      // This must follow the Make call, because Apply clears the archive date and sets the tap
      // reaction anew. A day before the first recorded one can open too, provided it is not before
      // the launch; the launch day itself counts.
      if (launch && shownDay >= *launch) cell.OpenForArchive(date);
    }
    // Called with false as well, so that the ring does not stay on a reused cell when the month
    // changes.
    cell.SetToday(shownDay == today);
    ++day;
  }
  monthAndYearText->SetText(
      LocalizationManager::GetLocalizedText(static_cast<TranslatedStatement>(kFirstMonthStatement + month)) + " " +
      std::to_string(year));
}

void DailyCalendar::DayClicked(size_t cell) {
  if (cell >= calendarDays.size() || calendarDays[cell]->ArchiveDate().empty()) return;
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  RequestManager::Instance->SendGetDailyArchiveRequest(*this, PrefsManager::GetSelectedLanguage(),
                                                       static_cast<std::int64_t>(TimeHelper::GetDeviceTs()),
                                                       calendarDays[cell]->ArchiveDate());
}

void DailyCalendar::GetDailyArchiveSucceed(const ResponseData::DailyChallengeData& data) {
  // An answer that arrives but reports no success takes the same path as a failed request.
  if (!data.succeed) {
    GetDailyArchiveFailed(data.error);
    return;
  }
  // A calendar closed while the word was on its way starts nothing.
  if (!Object().IsShownInHierarchy()) return;
  Object().Hide();
  MainMenuManager::Instance->PlayArchiveDay(data.data);
}

void DailyCalendar::GetDailyArchiveFailed(const std::string&) {
  // The message belongs to a tap in this calendar, so nothing pops up once the player has closed
  // it.
  if (!Object().IsShownInHierarchy()) return;
  FullscreenPopUpManager::Instance->Build()
      .SetIcon(FullscreenPopUpManager::IconType::WifiOff)
      .SetText(LocalizationManager::GetLocalizedText(TranslatedStatement::ConnectionError))
      .SetOkButton()
      .Show();
}

}  // namespace glimbo

// The daily calendar of a game whose device clock says 15 February 2024, noon, first started
// on that day unless a test says otherwise.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "client/persistence/CalendarDayUI.h"
#include "client/persistence/DailyCalendar.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/ThemeManager.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

std::chrono::system_clock::time_point LocalNoon(int year, int month, int day) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class CalendarTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    wallClock = LocalNoon(2024, 2, 15);
    StartWithLanguage();
  }
  void Open() { ASSERT_TRUE(Player().Tap("MainMenu/DailyCard/Buttons/CalendarButton")); }
  void Tap(const std::string& arrow, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(Player().Tap("DailyCalendar/Card/Header/" + arrow));
  }
  std::string Title() { return LabelAt("DailyCalendar/Card/Header/MonthAndYear"); }
  // As if the game had been first played on that day, in every language.
  static void RecordedSince(const std::string& date) {
    for (const char* language : {"English", "Turkish", "German", "Spanish"})
      PrefsManager::SetDailyChallengeCalendarFirstRecordedDay(language, date);
  }
  std::string Day(int cell) { return "DailyCalendar/Card/Days/Day_" + std::to_string(cell); }

  // A cell as it shows: "." outside the month, else the day and S(olved), F(ailed), M(issed),
  // L (played late) or N(ot ready).
  std::string Cell(int index) {
    const std::string path = Day(index);
    if (!IsShown(path + "/DayOfMonth")) return ".";
    return LabelAt(path + "/DayOfMonth") + (IsShown(path + "/Solved")       ? "S"
                                            : IsShown(path + "/Failed")     ? "F"
                                            : IsShown(path + "/Missed")     ? "M"
                                            : IsShown(path + "/PlayedLate") ? "L"
                                                                            : "N");
  }
  // The month, cell by cell.
  std::string Cells() {
    std::string cells;
    for (int i = 0; i < 42; ++i) cells += (i > 0 ? " " : "") + Cell(i);
    return cells;
  }
  static std::string Expected(int leading, int days, const std::function<char(int)>& state) {
    std::string cells;
    for (int i = 0; i < 42; ++i) {
      if (!cells.empty()) cells += " ";
      const int day = i - leading + 1;
      cells += day < 1 || day > days ? "." : std::to_string(day) + state(day);
    }
    return cells;
  }
};

TEST_F(CalendarTest, FebruaryOf2024ShowsItsTwentyNineDaysWithTheirResultsAndNoMarkBeforeTheFirstRecordedDay) {
  RecordedSince("2024-02-05");
  for (const char* date : {"2024-02-03", "2024-02-10"}) PrefsManager::AddDailyChallengeCompletedDay("English", date);
  for (const char* date : {"2024-02-03", "2024-02-07"}) PrefsManager::AddDailyChallengeFailedDay("English", date);
  PrefsManager::AddDailyChallengeCompletedDay("German", "2024-02-05");  // another language's record
  Open();
  EXPECT_EQ(Title(), "FEBRUARY 2024");
  // 1 February 2024 is a Thursday; a day both won and lost shows as solved; the days before
  // the first recorded one carry no mark (nothing was missed before the game was played);
  // today (the 15th) is still open, and is ringed.
  EXPECT_EQ(Cells(), Expected(4, 29, [](int day) {
              if (day == 3 || day == 10) return 'S';
              if (day == 7) return 'F';
              return day < 5 || day >= 15 ? 'N' : 'M';
            }));
  EXPECT_EQ(LabelAt("DailyCalendar/Card/BottomInfo"), "Days before 2/5/2024 are not recorded.");
  for (int cell = 4; cell < 33; ++cell) EXPECT_EQ(IsShown(Day(cell) + "/TodayRing"), cell == 18) << cell;
}

TEST_F(CalendarTest, AFreshGameMarksNothingBeforeTodayAndEarlierMonthsShowNoMarks) {
  Open();
  EXPECT_EQ(Cells(), Expected(4, 29, [](int) { return 'N'; }));
  Tap("PreviousMonthButton");
  EXPECT_EQ(Cells(), Expected(1, 31, [](int) { return 'N'; }));
  EXPECT_FALSE(IsShown(Day(1) + "/TodayRing"));
}

// Today is open until it ends: it is not missed before it is played, and shows its result
// once it is won or lost.
TEST_F(CalendarTest, TodayIsOpenUntilItsChallengeIsWonOrLost) {
  RecordedSince("2024-02-01");
  constexpr int kToday = 18;  // 1 February 2024 is a Thursday
  Open();
  EXPECT_EQ(Cell(kToday - 1), "14M");
  EXPECT_EQ(Cell(kToday), "15N");
  ASSERT_TRUE(Player().Tap("DailyCalendar/Card/CloseButton"));
  PrefsManager::AddDailyChallengeFailedDay("English", "2024-02-15");
  Open();
  EXPECT_EQ(Cell(kToday), "15F");
}

TEST_F(CalendarTest, EachLanguageShowsItsMonthsAndStartsTheWeekOnItsOwnDay) {
  RecordedSince("2024-01-01");
  struct Case {
    std::string language, title, initials;
    int leading;  // 1 February 2024 is a Thursday
  };
  for (const Case& c : {Case{"English", "FEBRUARY 2024", "SMTWTFS", 4}, Case{"German", "FEBRUAR 2024", "MDMDFSS", 3},
                        Case{"Spanish", "FEBRERO 2024", "LMXJVSD", 3}, Case{"Turkish", "ŞUBAT 2024", "PSÇPCCP", 3}}) {
    LanguageSelectionManager::Instance->LanguageSelected(c.language);
    Open();
    EXPECT_EQ(Title(), c.title);
    std::string initials;
    for (int column = 1; column <= 7; ++column)
      initials += LabelAt("DailyCalendar/Card/DayInitial_" + std::to_string(column));
    EXPECT_EQ(initials, c.initials) << c.language;
    EXPECT_EQ(Cells(), Expected(c.leading, 29, [](int day) { return day < 15 ? 'M' : 'N'; })) << c.language;
    ASSERT_TRUE(Player().Tap("DailyCalendar/Card/CloseButton"));
  }
}

// The check of a solved day is a mark colour: the high-contrast marks recolour it, in a
// darker orange than the tiles' that stands out on the card by day.
TEST_F(CalendarTest, HighContrastMarksRecolourTheSolvedDays) {
  PrefsManager::AddDailyChallengeCompletedDay("English", "2024-02-10");
  Open();
  const Image& check = *Host().GetEngine().Root().Find(Day(13) + "/Solved")->GetComponent<Image>();
  const Color green = check.color();
  ThemeManager::Instance->SetHighContrastMarks(true);
  EXPECT_NE(check.color(), green);
  EXPECT_EQ(check.color(), *Color::FromHex("#D2621F"));
}

TEST_F(CalendarTest, TheCellsLookAsTheirStateSays) {
  RecordedSince("2024-02-02");
  PrefsManager::AddDailyChallengeCompletedDay("English", "2024-02-02");
  PrefsManager::AddDailyChallengeFailedDay("English", "2024-02-03");
  Open();
  struct Look {
    int cell;
    float opacity;
    bool reacts;
  };
  // A day outside the month, not recorded, solved, failed, missed, not ready.
  for (const Look look : {Look{0, 0.2f, false}, Look{4, 1, false}, Look{5, 1, true}, Look{6, 1, false},
                          Look{7, 1, true}, Look{20, 1, false}}) {
    const auto* cell = Host().GetEngine().Root().Find("DailyCalendar/Card/Days/Day_" + std::to_string(look.cell));
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->GetComponent<CanvasGroup>()->alpha(), look.opacity) << look.cell;
    EXPECT_EQ(cell->GetComponent<CanvasGroup>()->interactable(), look.reacts) << look.cell;
  }
}

// The archive knows the launch date from today's challenge: day 6 on the 15th began on the
// 10th. Past days since then that were not played open, whatever their look; the others do not.
TEST_F(CalendarTest, ThePastDaysSinceTheLaunchOpenForTheArchiveOnceTodaysChallengeIsKnown) {
  RecordedSince("2024-02-12");
  PrefsManager::AddDailyChallengeCompletedDay("English", "2024-02-12");
  PrefsManager::AddDailyChallengeFailedDay("English", "2024-02-13");
  PrefsManager::AddDailyChallengeLateDay("English", "2024-02-11");
  const auto opened = [this] {
    std::string days;
    for (const CalendarDayUI* cell : DailyCalendar::Instance->calendarDays) {
      if (!cell->ArchiveDate().empty()) days += (days.empty() ? "" : " ") + cell->ArchiveDate().substr(8);
    }
    return days;
  };
  Open();
  EXPECT_EQ(opened(), "");
  EXPECT_FALSE(IsShown("DailyCalendar/Card/ArchiveHint"));
  ASSERT_TRUE(Player().Tap("DailyCalendar/Card/CloseButton"));

  ResponseData::DailyChallengeData::ChallengeData today;
  today.word = "plant";
  today.day_no = 6;
  today.dt = "2024-02-15 12:00:00";
  MainMenuManager::Instance->dailyChallengeData = today;
  Open();
  EXPECT_EQ(opened(), "10 14");
  EXPECT_EQ(Cell(4 + 9), "10N");  // before the first recorded day, yet since the launch
  EXPECT_EQ(Cell(4 + 10), "11L");
  EXPECT_TRUE(Host().GetEngine().Root().Find(Day(4 + 9))->GetComponent<CanvasGroup>()->interactable());
  EXPECT_EQ(LabelAt("DailyCalendar/Card/ArchiveHint"), "Tap a past day to play its word.");
  Tap("PreviousMonthButton");
  EXPECT_EQ(opened(), "");

  // Without a service the day's word does not come: the calendar stays and says why.
  Tap("NextMonthButton");
  ASSERT_TRUE(Player().Tap(Day(4 + 13)));
  Player().Wait(0.5);
  EXPECT_TRUE(IsShown("DailyCalendar"));
  EXPECT_TRUE(IsShown("FullscreenPopUp"));
  EXPECT_EQ(LabelAt("FullscreenPopUp/Card/Message"), "Connection Error");
}

TEST_F(CalendarTest, TheArrowsGoBackAcrossTheYearsAndOnUpToTheCurrentMonth) {
  RecordedSince("2023-01-01");
  Open();
  EXPECT_FALSE(IsShown("DailyCalendar/Card/Header/NextMonthButton"));  // later months hold nothing yet
  Tap("PreviousMonthButton");
  EXPECT_EQ(Title(), "JANUARY 2024");
  EXPECT_EQ(Cells(), Expected(1, 31, [](int) { return 'M'; }));  // a Monday, long past
  Tap("PreviousMonthButton");
  EXPECT_EQ(Title(), "DECEMBER 2023");
  Tap("PreviousMonthButton", 10);
  EXPECT_EQ(Title(), "FEBRUARY 2023");
  EXPECT_EQ(Cells(), Expected(3, 28, [](int) { return 'M'; }));

  Tap("PreviousMonthButton");
  EXPECT_EQ(Title(), "JANUARY 2023");
  EXPECT_EQ(Cells(), Expected(0, 31, [](int) { return 'M'; }));  // a Sunday: day 1 in the first cell

  Tap("NextMonthButton", 12);
  EXPECT_EQ(Title(), "JANUARY 2024");
  EXPECT_TRUE(IsShown("DailyCalendar/Card/Header/NextMonthButton"));
  Tap("NextMonthButton");
  EXPECT_EQ(Title(), "FEBRUARY 2024");
  EXPECT_FALSE(IsShown("DailyCalendar/Card/Header/NextMonthButton"));
  // Asked anyway, it stays on the current month.
  DailyCalendar::Instance->NextMonthClicked();
  EXPECT_EQ(Title(), "FEBRUARY 2024");

  // Opened again, it is back on the current month.
  ASSERT_TRUE(Player().Tap("DailyCalendar/Card/CloseButton"));
  Open();
  EXPECT_EQ(Title(), "FEBRUARY 2024");
}

}  // namespace
}  // namespace glimbo

// The daily calendar of a game whose device clock says 15 February 2024, noon.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "client/persistence/CalendarDayUI.h"
#include "client/persistence/DailyCalendar.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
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

  // The month as it shows, cell by cell: "." outside the month, else the day and S(olved),
  // F(ailed), M(issed) or N(ot ready).
  std::string Cells() {
    std::string cells;
    for (int i = 0; i < 42; ++i) {
      const std::string path = "DailyCalendar/Card/Days/Day_" + std::to_string(i);
      if (!cells.empty()) cells += " ";
      if (!IsShown(path + "/DayOfMonth")) {
        cells += ".";
        continue;
      }
      cells += LabelAt(path + "/DayOfMonth");
      cells += IsShown(path + "/Solved") ? "S" : IsShown(path + "/Failed") ? "F" : IsShown(path + "/Missed") ? "M" : "N";
    }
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

TEST_F(CalendarTest, FebruaryOf2024ShowsItsTwentyNineDaysWithTheirResults) {
  for (const char* date : {"2024-02-03", "2024-02-10"}) PrefsManager::AddDailyChallengeCompletedDay("English", date);
  for (const char* date : {"2024-02-03", "2024-02-07"}) PrefsManager::AddDailyChallengeFailedDay("English", date);
  PrefsManager::AddDailyChallengeCompletedDay("German", "2024-02-05");  // another language's record
  Open();
  EXPECT_EQ(Title(), "FEBRUARY 2024");
  // 1 February 2024 is a Thursday; a day both won and lost shows as solved; today (the 15th)
  // counts as missed until it is played.
  EXPECT_EQ(Cells(), Expected(4, 29, [](int day) {
              if (day == 3 || day == 10) return 'S';
              if (day == 7) return 'F';
              return day <= 15 ? 'M' : 'N';
            }));
  EXPECT_EQ(LabelAt("DailyCalendar/Card/BottomInfo"), "Days before 2024-02-15 are not recorded.");
}

TEST_F(CalendarTest, EachLanguageShowsItsMonthsAndStartsTheWeekOnItsOwnDay) {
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
    for (int column = 1; column <= 7; ++column) initials += LabelAt("DailyCalendar/Card/DayInitial_" + std::to_string(column));
    EXPECT_EQ(initials, c.initials) << c.language;
    EXPECT_EQ(Cells(), Expected(c.leading, 29, [](int day) { return day <= 15 ? 'M' : 'N'; })) << c.language;
    ASSERT_TRUE(Player().Tap("DailyCalendar/Card/CloseButton"));
  }
}

TEST_F(CalendarTest, TheCellsLookAsTheirStateSays) {
  PrefsManager::AddDailyChallengeCompletedDay("English", "2024-02-01");
  PrefsManager::AddDailyChallengeFailedDay("English", "2024-02-02");
  Open();
  struct Look {
    int cell;
    float opacity;
    bool reacts;
  };
  // A day outside the month, solved, failed, missed, not ready.
  for (const Look look : {Look{0, 0.2f, false}, Look{4, 1, true}, Look{5, 1, false}, Look{6, 1, true}, Look{20, 1, false}}) {
    const auto* cell = Host().GetEngine().Root().Find("DailyCalendar/Card/Days/Day_" + std::to_string(look.cell));
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->GetComponent<CanvasGroup>()->alpha(), look.opacity) << look.cell;
    EXPECT_EQ(cell->GetComponent<CanvasGroup>()->interactable(), look.reacts) << look.cell;
  }
}

TEST_F(CalendarTest, TheArrowsGoAMonthBackOrOnAcrossTheYears) {
  Open();
  Tap("PreviousMonthButton");
  EXPECT_EQ(Title(), "JANUARY 2024");
  EXPECT_EQ(Cells(), Expected(1, 31, [](int) { return 'M'; }));  // a Monday, long past
  Tap("PreviousMonthButton");
  EXPECT_EQ(Title(), "DECEMBER 2023");
  Tap("PreviousMonthButton", 10);
  EXPECT_EQ(Title(), "FEBRUARY 2023");
  EXPECT_EQ(Cells(), Expected(3, 28, [](int) { return 'M'; }));

  Tap("NextMonthButton", 16);
  EXPECT_EQ(Title(), "JUNE 2024");
  EXPECT_EQ(Cells(), Expected(6, 30, [](int) { return 'N'; }));  // a Saturday, still to come
  Tap("NextMonthButton", 3);
  EXPECT_EQ(Title(), "SEPTEMBER 2024");
  EXPECT_EQ(Cells(), Expected(0, 30, [](int) { return 'N'; }));  // a Sunday: day 1 in the first cell
  Tap("NextMonthButton", 4);
  EXPECT_EQ(Title(), "JANUARY 2025");

  // Opened again, it is back on the current month.
  ASSERT_TRUE(Player().Tap("DailyCalendar/Card/CloseButton"));
  Open();
  EXPECT_EQ(Title(), "FEBRUARY 2024");
}

}  // namespace
}  // namespace glimbo

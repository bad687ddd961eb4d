/*
 * Lays out the calendar card from top to bottom with a running offset `top`, taking its sizes from
 * ui/daily and the shared spacing from Style. The pieces that change later (month title, next
 * button, initials, cells, hint and info line) are handed to DailyCalendar as plain pointers, and
 * each cell's ring, number and marks go to its CalendarDayUI. Clicks travel the other way: the
 * arrows call the calendar directly, and a cell calls it with its own index. Cells are therefore
 * appended in index order, so that this number is also the cell's position in calendarDays.
 */
#include "client/scene/CalendarView.h"

#include "client/persistence/CalendarDayUI.h"
#include "client/persistence/DailyCalendar.h"
#include "client/presentation/Localization.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 6;
// The column is added to this number, so the seven initials use statements 9001 to 9007, which
// must stay consecutive.
constexpr int kFirstDayInitialStatement = 9001;  // Sunday; the calendar sets each column's day

// All marks of a cell get the same spot and size, so two shown at once would overlap.
Image& Mark(SceneObject& cell, const std::string& name, const std::string& picture, const std::string& colorKey,
            float top, float size) {
  SceneObject& mark = widgets::Placed(cell, name, {0.5f, 0}, {0, top}, {size, size});
  return widgets::Picture(mark, picture, colorKey);
}

CalendarDayUI& DayCell(DailyCalendar& calendar, SceneObject& grid, int index, Vec2 at, Vec2 size,
                       const DesignTable& values) {
  SceneObject& object = widgets::Placed(grid, "Day_" + std::to_string(index), {0, 0}, at, size);
  auto& cell = object.AddComponent<CalendarDayUI>();
  cell.canvasGroup = &object.AddComponent<CanvasGroup>();
  // The index is captured by value because the loop variable in Build is gone by the time of a
  // click; the calendar is captured by reference and must outlive the button.
  object.AddComponent<Button>().AddListener([&calendar, index] { calendar.DayClicked(static_cast<size_t>(index)); });
  // Today's ring: the outline colour under a face of the card's colour.
  const float radius = values.Get<float>("calendarTodayRadius");
  const float ring = values.Get<float>("calendarTodayRing");
  SceneObject& today = widgets::Stretched(object, "TodayRing");
  widgets::Fill(today, "calendar_today_outline", radius).SetRaycastTarget(false);
  // The face is inset by the ring's width and its radius shrinks by the same amount, which keeps
  // the ring equally thick around the corners: radius 10 and ring 2 give a face radius of 8.
  widgets::Fill(widgets::Stretched(today, "Face", ring), "panel_bg", radius - ring).SetRaycastTarget(false);
  today.Hide();
  cell.todayRing = &today;
  SceneObject& number = widgets::Strip(object, "DayOfMonth", values.Get<float>("calendarDayNumberTop"),
                                       values.Get<float>("calendarDayNumberHeight"));
  cell.dayOfMonthText = &widgets::Label(number, Style::Get().bodySize, true, CalendarDayUI::kDayKey);
  // Fetched from the object the label was just put on, so this has to follow the Label call.
  cell.dayOfMonthColor = number.GetComponent<ThemeTextColor>();
  const float markSize = values.Get<float>("calendarMarkSize");
  // Turns a distance from the cell's bottom into an offset from its top: a cell 50 high with a
  // mark of 12 and a bottom distance of 4 gives 50 - 12 - 4 = 34.
  const float markTop = size.y - markSize - values.Get<float>("calendarMarkBottom");
  cell.solvedIcon = &Mark(object, "Solved", "pictures/icons/check", "calendar_solved_mark", markTop, markSize);
  cell.missedIcon = &Mark(object, "Missed", "pictures/icons/dot", "calendar_missed_mark", markTop, markSize);
  cell.failedIcon = &Mark(object, "Failed", "pictures/icons/cross", "calendar_failed_mark", markTop, markSize);
  cell.lateIcon = &Mark(object, "PlayedLate", "pictures/icons/timer", "calendar_late_mark", markTop, markSize);
  return cell;
}

}  // namespace

DailyCalendar& CalendarView::Build(SceneObject& root) {
  const DesignTable values("ui/daily");
  const Style& style = Style::Get();
  const Vec2 size = values.Get<Vec2>("calendarCardSize");
  const auto [panel, calendar, card] = widgets::ClosablePanel(root, "DailyCalendar", size, &DailyCalendar::ClosePanel);

  // The month between its arrows.
  const float arrow = values.Get<float>("calendarArrowSize");
  SceneObject& header = widgets::Strip(card, "Header", style.iconButtonSize + style.gap, arrow, style.margin);
  // The init-capture gives the lambda a reference to the calendar component itself; before C++20 a
  // structured binding cannot be captured by its plain name.
  widgets::IconButton(header, "PreviousMonthButton", "pictures/icons/arrow_left", "calendar_arrow", {0, 0.5f}, {0, 0},
                      arrow, [&calendar = calendar] { calendar.PreviousMonthClicked(); });
  calendar.nextMonthButton =
      &widgets::IconButton(header, "NextMonthButton", "pictures/icons/arrow_right", "calendar_arrow", {1, 0.5f}, {0, 0},
                           arrow, [&calendar = calendar] { calendar.NextMonthClicked(); })
           .Object();
  SceneObject& title = header.AddChild("MonthAndYear");
  title.Rect().StretchToParent(arrow + style.gap, 0, arrow + style.gap, 0);
  calendar.monthAndYearText = &widgets::Label(title, style.headerSize, true, "calendar_header_text");

  // The initials and the cells share their columns.
  const float gap = values.Get<float>("calendarCellGap");
  const Vec2 cell = values.Get<Vec2>("calendarCellSize");
  // Centres the seven columns with their six gaps: a card 360 wide with cells of 40 and gaps of 4
  // leaves 360 - 280 - 24 = 56, so 28 on each side.
  const float left = (size.x - kColumns * cell.x - (kColumns - 1) * gap) / 2;
  const float initials = values.Get<float>("calendarInitialsHeight");
  // Repeats the header's offset and height, so a change to the header strip above has to be made
  // here too.
  float top = style.iconButtonSize + style.gap + arrow + style.wideGap;
  for (int column = 0; column < kColumns; ++column) {
    SceneObject& initial =
        widgets::Placed(card, "DayInitial_" + std::to_string(column + 1), {0, 0},
                        {left + static_cast<float>(column) * (cell.x + gap), top}, {cell.x, initials});
    calendar.dayInitials.push_back(
        &widgets::Localized(initial, static_cast<TranslatedStatement>(kFirstDayInitialStatement + column),
                            style.smallSize, true, "calendar_day_initial_text"));
  }
  top += initials + style.gap;

  // Stretched over the whole card, so cell offsets count from the same corner as the initials and
  // the columns line up.
  SceneObject& grid = widgets::Stretched(card, "Days");
  for (int index = 0; index < kRows * kColumns; ++index) {
    // The integer division happens before the cast, so the row stays whole: index 16 is column 2,
    // row 2, counted from 0.
    const Vec2 at{left + static_cast<float>(index % kColumns) * (cell.x + gap),
                  top + static_cast<float>(index / kColumns) * (cell.y + gap)};
    calendar.calendarDays.push_back(&DayCell(calendar, grid, index, at, cell, values));
  }
  // Six rows have five gaps between them; the last gap separates the grid from the hint.
  top += kRows * cell.y + (kRows - 1) * gap + style.gap;

  const float hintHeight = values.Get<float>("calendarArchiveHintHeight");
  SceneObject& hint = widgets::Strip(card, "ArchiveHint", top, hintHeight, style.margin);
  widgets::TextOf(
      widgets::Localized(hint, TranslatedStatement::DailyCalendarArchiveHint, style.smallSize, true, "text_muted"))
      .SetWrap(true);
  calendar.archiveHint = &hint;
  top += hintHeight;

  // Takes whatever height is left above a closing gap, so larger cells or a taller hint shrink
  // this line.
  SceneObject& info = widgets::Strip(card, "BottomInfo", top, size.y - top - style.gap, style.margin);
  calendar.bottomInfoTextLocalization = &widgets::Localized(
      info, TranslatedStatement::DailyCalendarNotRecordedBeforeText, style.smallSize, false, "text_muted");
  widgets::TextOf(*calendar.bottomInfoTextLocalization).SetWrap(true);
  panel.Hide();
  return calendar;
}

}  // namespace glimbo

#pragma once
// Builds the daily calendar: month and year between two arrows, the day initials, six rows of
// seven day cells, and the line about the first recorded day.
namespace glimbo {

class DailyCalendar;
class SceneObject;

class CalendarView {
 public:
  // Built hidden.
  static DailyCalendar& Build(SceneObject& root);
};

}  // namespace glimbo

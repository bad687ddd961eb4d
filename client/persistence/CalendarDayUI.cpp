/*
 * Sets the look of one calendar cell. The Make methods hand a complete set of switches to Apply,
 * which overwrites opacity, icons, number visibility and tap reaction, so a reused cell keeps none
 * of these from its earlier look. The day number, the ring and the archive date are set
 * separately.
 */
#include "client/persistence/CalendarDayUI.h"

#include <string>

#include "client/presentation/ThemeComponentBase.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {

// The values follow the field order of Look: opacity, reacts, dayShown, solved, missed, failed,
// late, quiet.
void CalendarDayUI::MakeSolved() { Apply({1, true, true, true, false, false, false, false}); }
void CalendarDayUI::MakeMissed() { Apply({1, true, true, false, true, false, false, false}); }
void CalendarDayUI::MakeFailed() { Apply({1, false, true, false, false, true, false, false}); }
void CalendarDayUI::MakePlayedLate() { Apply({1, false, true, false, false, false, true, false}); }
void CalendarDayUI::MakeNotReady() { Apply({1, false, true, false, false, false, false, true}); }
void CalendarDayUI::MakeNotRecorded() { Apply({1, false, true, false, false, false, false, true}); }
void CalendarDayUI::MakeNotExists() { Apply({kNotExistsOpacity, false, false, false, false, false, false, false}); }

void CalendarDayUI::OpenForArchive(const std::string& date) {
  archiveDate_ = date;
  canvasGroup->SetInteractable(true);
}

void CalendarDayUI::SetToday(bool today) {
  if (todayRing != nullptr) todayRing->SetShown(today);
}

void CalendarDayUI::SetDayOfMonth(int day) { dayOfMonthText->SetText(std::to_string(day)); }

void CalendarDayUI::Apply(const Look& look) {
  canvasGroup->SetAlpha(look.opacity);
  canvasGroup->SetInteractable(look.reacts);
  dayOfMonthText->Object().SetShown(look.dayShown);
  solvedIcon->Object().SetShown(look.solved);
  missedIcon->Object().SetShown(look.missed);
  failedIcon->Object().SetShown(look.failed);
  lateIcon->Object().SetShown(look.late);
  // Cells are reused from month to month, and DailyCalendar::DayClicked goes by this date alone: a
  // date left over would open a day the cell no longer shows.
  archiveDate_.clear();
  if (dayOfMonthColor != nullptr) dayOfMonthColor->UpdateComponentWithDataKey(look.quiet ? kQuietDayKey : kDayKey);
}

}  // namespace glimbo

#pragma once
// One cell of the daily calendar: a day solved, failed, missed, played late from the archive,
// still to come or before the first recorded day, or a cell outside the month. Days with no
// result to show have a muted number; today has a ring. A past day whose word the archive can
// give reacts to a tap, whatever its look.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class CanvasGroup;
class Image;
class SceneObject;
class Text;
class ThemeComponentBase;

class CalendarDayUI : public Component {
 public:
  // The opacity of a cell outside the month.
  static constexpr float kNotExistsOpacity = 0.2f;

  CanvasGroup* canvasGroup = nullptr;
  Image* solvedIcon = nullptr;
  Image* missedIcon = nullptr;
  Image* failedIcon = nullptr;
  Image* lateIcon = nullptr;
  Text* dayOfMonthText = nullptr;
  ThemeComponentBase* dayOfMonthColor = nullptr;
  SceneObject* todayRing = nullptr;

  static constexpr const char* kDayKey = "calendar_day_text";
  static constexpr const char* kQuietDayKey = "calendar_future_day_text";

  void MakeSolved();
  void MakeMissed();
  void MakeFailed();
  void MakePlayedLate();
  void MakeNotReady();
  void MakeNotRecorded();
  void MakeNotExists();
  void SetDayOfMonth(int day);
  void SetToday(bool today);
  // After the look: the archive opens this day ("yyyy-MM-dd") when the cell is tapped.
  void OpenForArchive(const std::string& date);
  // The day the archive opens, or empty.
  const std::string& ArchiveDate() const { return archiveDate_; }

 private:
  struct Look {
    float opacity;
    bool reacts;
    bool dayShown;
    bool solved;
    bool missed;
    bool failed;
    bool late;
    bool quiet;
  };
  void Apply(const Look& look);

  std::string archiveDate_;
};

}  // namespace glimbo

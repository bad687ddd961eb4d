#pragma once
// The fixed grid the analytics timers report on: a report is due once more than one interval
// has passed since the last grid point. The grid never drifts with frame timing, and after a
// frame that spanned several intervals (the game was paused or stalled) one report is due, not
// one per missed interval.
namespace BorvikAnalytics::Core {

class ReportGrid {
 public:
  // When a report is due at `now`, moves `lastReportTime` on by whole intervals to the grid's
  // latest point before `now` and returns true.
  static bool Advance(float& lastReportTime, double now, float interval);
};

}  // namespace BorvikAnalytics::Core

/*
 * Moves a report time on by whole intervals: from 0, with interval 3 and now 10, it stops at 9.
 * The interval must be above zero, or the loop would not end.
 */
#include "client/analytics/ReportGrid.h"

namespace BorvikAnalytics::Core {

bool ReportGrid::Advance(float& lastReportTime, double now, float interval) {
  if (now - lastReportTime <= interval) return false;
  while (now - lastReportTime > interval) lastReportTime += interval;
  return true;
}

}  // namespace BorvikAnalytics::Core

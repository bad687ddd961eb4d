/*
 * Sends the play time from the frame update whenever the grid says a report is due.
 */
#include "client/analytics/PlayTimeTracker.h"

#include "client/analytics/Analytics.h"
#include "client/analytics/ReportGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace BorvikAnalytics::Core {

void PlayTimeTracker::Update() {
  const double now = glimbo::Time::realtimeSinceStartup();
  const bool due = ReportGrid::Advance(lastReportTime, now, Analytics::USER_PLAY_TIME_REPORT_INTERVAL);
  // Uses the grid point Advance has just moved: at 7 s with the last report at 0, it becomes 6 and
  // the wake-up is 2 s away.
  glimbo::Engine::Current().WakeAfter(lastReportTime + Analytics::USER_PLAY_TIME_REPORT_INTERVAL - now);
  if (!due) return;
  if (!Analytics::IsInitialized()) return;
  if (auto event = Analytics::CreateEvent("play_time")) {
    event->AddParameter("time_since_startup", static_cast<float>(now)).Send();
  }
}

}  // namespace BorvikAnalytics::Core

#include "client/analytics/FailedEventsReporter.h"

#include "client/analytics/Analytics.h"
#include "client/analytics/ReportGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace BorvikAnalytics::Core {

void FailedEventsReporter::Update() {
  // The grid moves on even while the client is not set up.
  const double now = glimbo::Time::realtimeSinceStartup();
  const bool due = ReportGrid::Advance(lastReportTime, now, Analytics::FAILED_EVENTS_REPORT_INTERVAL);
  glimbo::Engine::Current().WakeAfter(lastReportTime + Analytics::FAILED_EVENTS_REPORT_INTERVAL - now);
  if (due && Analytics::IsInitialized()) Analytics::CheckAndResendFailedEvents();
}

}  // namespace BorvikAnalytics::Core

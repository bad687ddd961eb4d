#include "client/analytics/FailedEventsReporter.h"

#include "client/analytics/Analytics.h"
#include "client/analytics/ReportGrid.h"
#include "engine/core/Time.h"

namespace BorvikAnalytics::Core {

void FailedEventsReporter::Update() {
  // The grid moves on even while the client is not set up.
  if (!ReportGrid::Advance(lastReportTime, glimbo::Time::realtimeSinceStartup(),
                           Analytics::FAILED_EVENTS_REPORT_INTERVAL)) {
    return;
  }
  if (Analytics::IsInitialized()) Analytics::CheckAndResendFailedEvents();
}

}  // namespace BorvikAnalytics::Core

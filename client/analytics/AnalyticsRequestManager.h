#pragma once
// The analytics client's transport: three frame routines that post raw JSON to the analytics
// service and report the outcome to a callback (none: nothing is reported). Each waits its
// delay first (none at 0 or less), then posts the UTF-8 text as the whole body with no content
// type of its own and a time limit of five seconds. Success is the HTTP client's success (no
// connection error, no error status); only the session routine reads the answer, whose whole
// body is the session id. Several routines may be in flight at once. A routine that is stopped
// takes its transfer with it and reports nothing.
#include <vector>

#include "client/analytics/AnalyticsEvent.h"
#include "client/analytics/AnalyticsRequestCallback.h"
#include "engine/core/Component.h"

namespace BorvikAnalytics::Core {

class AnalyticsRequestManager : public glimbo::Component {
 public:
  // The fixed payload of a session request.
  static constexpr const char* SESSION_REQUEST_BODY = R"({"param1":"x","param2":1})";

  // The callback must outlive the request (the client's one instance does).
  glimbo::RoutineHandle SendSessionRequest(AnalyticsRequestCallback* callback, float delay);
  glimbo::RoutineHandle SendEvent(AnalyticsRequestCallback* callback, const AnalyticsEvent& analyticsEvent,
                                  float delay);
  glimbo::RoutineHandle SendEvents(AnalyticsRequestCallback* callback, const std::vector<AnalyticsEvent>& events,
                                   float delay);
};

}  // namespace BorvikAnalytics::Core

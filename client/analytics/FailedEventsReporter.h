#pragma once
// Re-sends the analytics queue every 15 s of real time, on a fixed grid that starts at 10 s:
// the first re-send comes on the first frame after 25 s (see ReportGrid for long frames).
#include "engine/core/Component.h"

namespace BorvikAnalytics::Core {

class FailedEventsReporter : public glimbo::Component {
 public:
  float lastReportTime = 10;

 protected:
  void Update() override;
};

}  // namespace BorvikAnalytics::Core

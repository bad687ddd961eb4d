#pragma once
// Sends a "play_time" event with "time_since_startup" (seconds of real time) every 3 s, on a
// fixed grid from the start: the first comes on the first frame after 3 s (see ReportGrid for
// long frames). Attached only when Analytics::SEND_PLAY_TIME is on.
#include "engine/core/Component.h"

namespace BorvikAnalytics::Core {

class PlayTimeTracker : public glimbo::Component {
 public:
  float lastReportTime = 0;

 protected:
  void Update() override;
};

}  // namespace BorvikAnalytics::Core

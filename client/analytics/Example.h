#pragma once
// The analytics client's sample: at creation it sets the client up and sends a "Test" event
// 2, 5 and 10 seconds later, with "level" = 1, "points" = 15.5 and "date" = the device's local
// date and time with its UTC offset ("2024-03-05T10:00:00+01:00"). The game carries it only
// when started with --analytics-sample (or GLIMBO_ANALYTICS_SAMPLE=1).
#include <string>

#include "engine/core/Component.h"

namespace BorvikAnalytics::Example {

class Example : public glimbo::Component {
 public:
  static constexpr double TEST_EVENT_DELAYS[] = {2, 5, 10};

  void SendTestEvent();
  // The device's local time as ISO 8601 text with the UTC offset.
  static std::string LocalDateTimeWithOffset();

 protected:
  void Awake() override;

 private:
  glimbo::Routine SendTestEventAfter(double seconds);
};

}  // namespace BorvikAnalytics::Example

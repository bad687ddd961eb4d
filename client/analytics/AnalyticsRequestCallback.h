#pragma once
// What the analytics transport reports back when one of its requests has ended: a single
// event, a batch of queued events or the session request. `error` is the HTTP client's error
// text. Called on the frame loop.
#include <string>
#include <vector>

namespace BorvikAnalytics::Core {

class AnalyticsEvent;

class AnalyticsRequestCallback {
 public:
  virtual ~AnalyticsRequestCallback() = default;

  virtual void OnEventSendSucceed(const AnalyticsEvent& analyticsEvent) = 0;
  virtual void OnEventSendFailed(const AnalyticsEvent& analyticsEvent, const std::string& error) = 0;
  virtual void OnEventsSendSucceed(const std::vector<AnalyticsEvent>& events) = 0;
  virtual void OnEventsSendFailed(const std::vector<AnalyticsEvent>& events, const std::string& error) = 0;
  virtual void OnSessionIdRequestSucceed(const std::string& sessionId) = 0;
  virtual void OnSessionIdRequestFailed(const std::string& error) = 0;
};

}  // namespace BorvikAnalytics::Core

#pragma once
// The game's own analytics client. Analytics::Initialize() sets it up once: the "Analytics"
// scene object with the transport and the queue timer, the session request, and the random
// offline session id that marks every event of this run. Then each event is made with
// CreateEvent, given parameters and sent:
//
//   - without a session id yet, or with the network out of reach, it goes to the queue file;
//   - otherwise it is posted at once, and queued if that fails;
//   - the whole queue is posted as one batch when the session id arrives and every 15 s; a
//     successful batch takes its events out of the queue, which is read again first, so what
//     was queued meanwhile stays.
//
// Only one batch is in flight at a time: a re-send asked for meanwhile runs once that batch has
// ended, so no event goes out twice in two overlapping batches. The session request is asked
// again 3 s after every failure, without limit. Misuse never throws: it logs and refuses.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/analytics/AnalyticsEvent.h"
#include "client/analytics/AnalyticsRequestCallback.h"
#include "engine/core/Routine.h"

namespace BorvikAnalytics {

namespace Core {
class AnalyticsRequestManager;
class FailedEventsReporter;
class PlayTimeTracker;
}  // namespace Core

class Analytics final : public Core::AnalyticsRequestCallback {
 public:
  static inline const bool INFO_LOG = false;
  static inline const bool SEND_PLAY_TIME = false;
  static constexpr int EVENT_REQUEST_TIMEOUT = 5;
  static constexpr int SESSION_REQUEST_TIMEOUT = 5;
  static constexpr float GET_SESSION_ID_RETRY_INTERVAL = 3.0f;
  static constexpr float USER_PLAY_TIME_REPORT_INTERVAL = 3.0f;
  static constexpr float FAILED_EVENTS_REPORT_INTERVAL = 15.0f;

  // The one client; it lives until the app ends (the game host lets it go with its scene).
  static inline std::unique_ptr<Analytics> Instance;

  std::optional<std::string> mSessionId;
  std::string mOfflineSessionId;
  Core::AnalyticsRequestManager* mRequestManager = nullptr;
  Core::PlayTimeTracker* mPlayTimeTracker = nullptr;
  Core::FailedEventsReporter* mFailedEventsReporter = nullptr;

  // Needs a running engine and the platform's HTTP client and data folder.
  static void Initialize();
  static bool IsInitialized() { return Instance != nullptr; }
  // Nothing when the client is not set up or the name is empty.
  static std::optional<Core::AnalyticsEvent> CreateEvent(const std::string& eventName);

  // Used inside the package.
  static void CheckAndResendFailedEvents();
  static std::optional<std::string> GetSessionId();
  static bool IsSessionIdRetrieved();
  static void SendEvent(const Core::AnalyticsEvent& analyticsEvent);
  static std::optional<std::string> GetOfflineSessionId();

  void OnEventSendSucceed(const Core::AnalyticsEvent& analyticsEvent) override;
  void OnEventSendFailed(const Core::AnalyticsEvent& analyticsEvent, const std::string& error) override;
  void OnEventsSendSucceed(const std::vector<Core::AnalyticsEvent>& events) override;
  void OnEventsSendFailed(const std::vector<Core::AnalyticsEvent>& events, const std::string& error) override;
  void OnSessionIdRequestSucceed(const std::string& sessionId) override;
  void OnSessionIdRequestFailed(const std::string& error) override;

 private:
  void ResendFailedEvents();
  // After a batch's outcome: the re-send asked for while it was in flight, if any.
  void ResendIfWanted();

  glimbo::RoutineHandle mBatchRequest;
  bool mResendWanted = false;
};

}  // namespace BorvikAnalytics

#include "client/analytics/Analytics.h"

#include <set>

#include "client/analytics/AnalyticsFileHelper.h"
#include "client/analytics/AnalyticsRequestManager.h"
#include "client/analytics/AnalyticsUriHelper.h"
#include "client/analytics/FailedEventsReporter.h"
#include "client/analytics/IdUtils.h"
#include "client/analytics/PlayTimeTracker.h"
#include "common/wire/AnalyticsEventKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NetworkReachability.h"

namespace BorvikAnalytics {
namespace {

using Core::AnalyticsEvent;
using glimbo::Log;

constexpr const char* kNotInitialized = "Please initialize BorvikAnalytics before using it";

// INFO_LOG is a constant false, so nothing is written now, though callers still build the text.
void InfoLine(const std::string& text) {
  if (Analytics::INFO_LOG) Log::Info(text);
}

}  // namespace

void Analytics::Initialize() {
  if (Instance) {
    Log::Warning("Analytics is already initialized");
    return;
  }
  Instance = std::make_unique<Analytics>();
  // A child of the scene's root, so it lives as long as the game.
  glimbo::SceneObject& object = glimbo::Engine::Current().Root().AddChild("Analytics");
  // The request manager must be in place before the session request below, which goes through it.
  // With SEND_PLAY_TIME false, mPlayTimeTracker stays null, so check it before any use.
  Instance->mRequestManager = &object.AddComponent<Core::AnalyticsRequestManager>();
  if (SEND_PLAY_TIME) Instance->mPlayTimeTracker = &object.AddComponent<Core::PlayTimeTracker>();
  Instance->mFailedEventsReporter = &object.AddComponent<Core::FailedEventsReporter>();
  Instance->mRequestManager->SendSessionRequest(Instance.get(), 0);
  Instance->mOfflineSessionId = Utils::IdUtils::GenerateOfflineSessionId();
}

std::optional<AnalyticsEvent> Analytics::CreateEvent(const std::string& eventName) {
  if (!Instance) {
    Log::Error(kNotInitialized);
    return std::nullopt;
  }
  if (eventName.empty()) {
    Log::Error("Invalid Event Name: " + eventName);
    return std::nullopt;
  }
  glimbo::JsonValueMap params;
  params.Set(glimbo::wire::event_key::kEvent, eventName);
  return AnalyticsEvent(std::move(params));
}

// Nothing can mean two things: no client, which is logged, or a session id that has not arrived,
// which is not.
std::optional<std::string> Analytics::GetSessionId() {
  if (!Instance) {
    Log::Error(kNotInitialized);
    return std::nullopt;
  }
  return Instance->mSessionId;
}

bool Analytics::IsSessionIdRetrieved() {
  if (!Instance) {
    Log::Error(kNotInitialized);
    return false;
  }
  // An empty id counts as none, so events keep going to the queue.
  return Instance->mSessionId && !Instance->mSessionId->empty();
}

std::optional<std::string> Analytics::GetOfflineSessionId() {
  if (!Instance) {
    Log::Error(kNotInitialized);
    return std::nullopt;
  }
  return Instance->mOfflineSessionId;
}

// Without a client the event is dropped, not queued. The network is asked about only once there is
// a session id.
void Analytics::SendEvent(const AnalyticsEvent& analyticsEvent) {
  if (!Instance) {
    Log::Error("Initialize BorvikAnalytics before using it");
    return;
  }
  if (!IsSessionIdRetrieved() || !glimbo::NetworkReachability::IsReachable(Core::AnalyticsUriHelper::EVENT_URI)) {
    AnalyticsFileHelper::AppendFailedEvent(analyticsEvent);
    return;
  }
  Instance->mRequestManager->SendEvent(Instance.get(), analyticsEvent, 0);
}

void Analytics::CheckAndResendFailedEvents() {
  if (!Instance) {
    Log::Error("Initialize Analytics before using it");
    return;
  }
  Instance->ResendFailedEvents();
}

void Analytics::ResendFailedEvents() {
  // Two batches in flight would carry the same events, and both could arrive.
  if (glimbo::Engine::Current().Routines().IsRunning(mBatchRequest)) {
    mResendWanted = true;
    return;
  }
  mResendWanted = false;
  std::vector<AnalyticsEvent> events = AnalyticsFileHelper::GetFailedEvents();
  InfoLine("Found " + std::to_string(events.size()) + " failed events to report");
  // In memory only: the queue keeps the lines as they were written. Events of earlier runs
  // keep the session id they had.
  if (IsSessionIdRetrieved()) {
    for (AnalyticsEvent& event : events) {
      if (event.GetOfflineSessionId() == mOfflineSessionId)
        event.SetParameter(glimbo::wire::event_key::kSessionId, *mSessionId);
    }
  }
  mBatchRequest = mRequestManager->SendEvents(this, events, 0);
}

void Analytics::ResendIfWanted() {
  if (mResendWanted) ResendFailedEvents();
}

void Analytics::OnEventSendSucceed(const AnalyticsEvent& analyticsEvent) {
  InfoLine(analyticsEvent.GetEventName() + " event was successfully sent");
}

void Analytics::OnEventSendFailed(const AnalyticsEvent& analyticsEvent, const std::string& error) {
  InfoLine(analyticsEvent.GetEventName() + " couldn't be sent to server");
  AnalyticsFileHelper::AppendFailedEvent(analyticsEvent);
  AnalyticsFileHelper::AppendApiError(error);
}

void Analytics::OnEventsSendSucceed(const std::vector<AnalyticsEvent>& events) {
  // Reset before ResendIfWanted, so that the ended batch is not taken for a running one and the
  // re-send merely put off again.
  mBatchRequest.Reset();
  InfoLine(std::to_string(events.size()) + " analytics events were sent");
  std::set<std::string> sentIds;
  for (const AnalyticsEvent& event : events) sentIds.insert(event.GetEventId());
  // Read again: events queued while the batch was in flight are in the file now, not in the
  // batch. A queue that cannot be read is left as it is for a later read.
  if (const auto queued = AnalyticsFileHelper::ReadFailedEvents()) {
    std::vector<AnalyticsEvent> kept;
    for (const AnalyticsEvent& event : *queued) {
      if (!sentIds.contains(event.GetEventId())) kept.push_back(event);
    }
    // With A and B sent and C queued meanwhile, the file holds three events and one is kept, so it
    // is rewritten with C alone. Equal sizes mean nothing was removed, and the write is skipped.
    if (kept.size() != queued->size()) AnalyticsFileHelper::WriteFailedEvents(kept);
  }
  ResendIfWanted();
}

// The queue file is not touched, so the events stay in it for the next batch.
void Analytics::OnEventsSendFailed(const std::vector<AnalyticsEvent>& events, const std::string& error) {
  mBatchRequest.Reset();
  InfoLine(std::to_string(events.size()) + " analytics events couldnt send");
  AnalyticsFileHelper::AppendApiError(error);
  ResendIfWanted();
}

void Analytics::OnSessionIdRequestSucceed(const std::string& sessionId) {
  // Stored before the re-send, which copies it into this run's queued events.
  mSessionId = sessionId;
  InfoLine("SessionId retrieved: " + sessionId);
  CheckAndResendFailedEvents();
}

void Analytics::OnSessionIdRequestFailed(const std::string&) {
  InfoLine("SessionId couldnt retrieved");
  // Each failure asks for one new request, with the interval passed where Initialize passes 0.
  mRequestManager->SendSessionRequest(this, GET_SESSION_ID_RETRY_INTERVAL);
}

}  // namespace BorvikAnalytics

/*
 * Posts analytics requests as frame routines and hands each outcome to a callback. The three send
 * methods differ in address, body, time limit and report function; PostRoutine does the rest: it
 * waits, posts, waits for the answer and calls the report. Data a routine needs later is copied
 * into it, since the caller's arguments may be gone by then, while the address is passed as a
 * pointer and read late. The callback is held as a plain pointer, so it has to live until the
 * report.
 */
#include "client/analytics/AnalyticsRequestManager.h"

#include <memory>
#include <string>
#include <utility>

#include "client/analytics/Analytics.h"
#include "client/analytics/AnalyticsUriHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"

namespace BorvikAnalytics::Core {
namespace {

// Ends the transfer when the routine ends before its answer came.
struct TransferStopper {
  // Both members must be set before the routine waits: the destructor uses the exchange without a
  // null test.
  glimbo::HttpClient& http;
  std::shared_ptr<glimbo::HttpExchange> exchange;
  ~TransferStopper() {
    // Reached on a normal end too, but the exchange is done by then and nothing is stopped. Only a
    // routine destroyed during its wait still has an open transfer.
    if (!exchange->IsDone()) http.Stop(*exchange);
  }
};

// The steps every request shares: the delay, the post to the endpoint's address of that
// moment within the time limit, the wait, then the outcome to `report`.
template <typename Report>
glimbo::Routine PostRoutine(const std::string* url, std::string body, int timeoutSeconds, float delay, Report report) {
  if (delay > 0) co_await glimbo::WaitSeconds(delay);
  glimbo::HttpClient& http = glimbo::Platform::Http();
  // The address is read here, after the delay, so a base address changed during the wait is used.
  // The pointed-to string must therefore outlive the routine, as the static address strings do.
  TransferStopper transfer{http, http.PostRaw(*url, std::move(body), timeoutSeconds)};
  co_await glimbo::Await(transfer.exchange);
  // Runs only if the wait completes; a routine stopped earlier never gets here, so its callback
  // hears nothing.
  report(*transfer.exchange);
}

// The outcome of an event send, to the callback's operations for what was sent (one event or a
// batch); judged by the HTTP result alone.
template <typename Sent>
auto ReportTo(AnalyticsRequestCallback* callback, Sent sent, void (AnalyticsRequestCallback::*succeed)(const Sent&),
              void (AnalyticsRequestCallback::*failed)(const Sent&, const std::string&)) {
  // Holds its own copy of what was sent, because the callback gets the events back long after the
  // send call returned. The two member pointers fix which pair is called: SendEvent passes the
  // single-event operations, SendEvents the batch ones.
  return [callback, sent = std::move(sent), succeed, failed](const glimbo::HttpExchange& exchange) {
    // Tested only now, so a request without a callback is still sent.
    if (callback == nullptr) return;
    if (exchange.Succeeded()) {
      (callback->*succeed)(sent);
    } else {
      (callback->*failed)(sent, exchange.Error());
    }
  };
}

}  // namespace

// Has its own report function because success hands over the answer's body, where ReportTo hands
// back what was sent.
glimbo::RoutineHandle AnalyticsRequestManager::SendSessionRequest(AnalyticsRequestCallback* callback, float delay) {
  return StartRoutine(PostRoutine(&AnalyticsUriHelper::SESSION_URI, SESSION_REQUEST_BODY,
                                  Analytics::SESSION_REQUEST_TIMEOUT, delay,
                                  [callback](const glimbo::HttpExchange& exchange) {
                                    if (exchange.Succeeded()) {
                                      if (callback) callback->OnSessionIdRequestSucceed(exchange.Body());
                                      return;
                                    }
                                    // The log entry does not depend on a callback being there.
                                    if (Analytics::INFO_LOG) {
                                      glimbo::Log::Error("Error while getting session id:\n\n" + exchange.Error());
                                    }
                                    if (callback) callback->OnSessionIdRequestFailed(exchange.Error());
                                  }));
}

glimbo::RoutineHandle AnalyticsRequestManager::SendEvent(AnalyticsRequestCallback* callback,
                                                         const AnalyticsEvent& analyticsEvent, float delay) {
  // The JSON is made at the call, before the delay, so later changes to the caller's event do not
  // reach the body.
  return StartRoutine(PostRoutine(&AnalyticsUriHelper::EVENT_URI, AnalyticsEvent::ConvertToJson(analyticsEvent),
                                  Analytics::EVENT_REQUEST_TIMEOUT, delay,
                                  ReportTo(callback, analyticsEvent, &AnalyticsRequestCallback::OnEventSendSucceed,
                                           &AnalyticsRequestCallback::OnEventSendFailed)));
}

glimbo::RoutineHandle AnalyticsRequestManager::SendEvents(AnalyticsRequestCallback* callback,
                                                          const std::vector<AnalyticsEvent>& events, float delay) {
  return StartRoutine(PostRoutine(&AnalyticsUriHelper::MULTIPLE_EVENTS_URI, AnalyticsEvent::ConvertToJsonArray(events),
                                  Analytics::EVENT_REQUEST_TIMEOUT, delay,
                                  ReportTo(callback, events, &AnalyticsRequestCallback::OnEventsSendSucceed,
                                           &AnalyticsRequestCallback::OnEventsSendFailed)));
}

}  // namespace BorvikAnalytics::Core

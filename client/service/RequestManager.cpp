/*
 * Posts forms to the game service and turns each outcome into a call on the caller's callback. A
 * public send picks an endpoint description and builds the form; Send drops it if the endpoint's
 * slot is busy, else starts RequestRoutine, which waits out the delay, posts, awaits the exchange
 * and passes it to Answer. The slots in the manager are the shared state: Send fills one, the
 * routine empties it just before calling back, and ForceStop clears it early. A leave must
 * therefore stop the poll sharing its slot before it is sent.
 */
#include "client/service/RequestManager.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "client/service/RequestUriHelper.h"
#include "common/json/JsonRecord.h"
#include "common/wire/FormFieldNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"

namespace glimbo {
namespace {

using Form = std::vector<HttpFormField>;

// What a request writes to the log besides calling back.
enum class Diagnostics {
  None,
  ErrorText,   // a failed parse or success handler, as an error line
  AnswerBody,  // the answer before parsing and after a failed parse, the transport's error text
};

// Which time limits a request has.
enum class Pace {
  Request,
  Poll,  // asked again every second: an answer later than a few seconds is of no use
};

// What sets one endpoint apart from the others, so that sending, waiting and answering are written
// once as templates. It holds nothing of a single request, which is why the sends below can keep
// their descriptions as static constants.
template <typename Record, typename Callback>
struct Endpoint {
  // A pointer to member, not a handle: it names which slot to use and is applied to whichever
  // manager sends.
  RoutineHandle RequestManager::*slot;
  // Called when the form is posted, after any delay, so the URL is built from the base URL in
  // force at that moment.
  std::string (*url)();
  void (Callback::*succeed)(const Record&);
  void (Callback::*failed)(const std::string&);
  // Braces fill these fields in order, so an endpoint that sets its pace must spell out its
  // diagnostics too, even when that is None.
  Diagnostics diagnostics = Diagnostics::None;
  Pace pace = Pace::Request;
};

std::string Flag(bool value) { return value ? "1" : "0"; }

// A stopped request takes its transfer with it, so no answer is read for it any more.
struct TransferStopper {
  HttpClient& http;
  // Shared ownership keeps the exchange alive for the destructor and for Answer, which reads it
  // through a reference.
  std::shared_ptr<HttpExchange> exchange;
  ~TransferStopper() {
    // The destructor also runs when a request ends normally; the exchange is done by then and
    // there is nothing to stop.
    if (!exchange->IsDone()) http.Stop(*exchange);
  }
};

// Turns a finished exchange into callback calls. A transport failure calls only `failed`, with the
// transport's text. Otherwise the body is parsed and `succeed` is called; an exception from either
// step leads to `failed` with the exception's text. A callback can thus see `failed` after its
// `succeed` has already done part of its work.
template <typename Record, typename Callback>
void Answer(const Endpoint<Record, Callback>& endpoint, Callback& callback, const HttpExchange& exchange) {
  const bool logBody = endpoint.diagnostics == Diagnostics::AnswerBody;
  // This branch lies outside the try block, so an exception thrown by `failed` leaves Answer
  // instead of calling `failed` a second time.
  if (!exchange.Succeeded()) {
    if (logBody) Log::Info(exchange.Error());
    (callback.*endpoint.failed)(exchange.Error());
    return;
  }
  if (logBody) Log::Info(exchange.Body());
  // Tells the two sources of an exception apart: with AnswerBody, a body that does not parse is
  // logged a second time, while one whose success handler threw is logged only once.
  bool parsed = false;
  // A success handler that throws is answered like an answer that does not parse.
  try {
    // The record lives only until the end of the try block, so a callback that needs its values
    // later must copy them.
    const Record record = FromJsonText<Record>(exchange.Body());
    parsed = true;
    (callback.*endpoint.succeed)(record);
  } catch (const std::exception& error) {
    if (logBody && !parsed) Log::Info(exchange.Body());
    if (endpoint.diagnostics == Diagnostics::ErrorText) Log::Error(error.what());
    (callback.*endpoint.failed)(error.what());
  }
}

// The life of one request as a coroutine. The endpoint and form are taken by value because the
// routine outlasts the Send call that started it; the manager and callback are only pointed to and
// must still exist when it resumes.
template <typename Record, typename Callback>
Routine RequestRoutine(RequestManager* manager, Endpoint<Record, Callback> endpoint, Callback* callback, Form form,
                       double delay) {
  // Waiting inside the routine, not before starting it, is what keeps the slot busy during the
  // delay.
  if (delay > 0) co_await WaitSeconds(delay);
  HttpClient& http = Platform::Http();
  // Read after the delay, so limits changed in the meantime already apply to this post.
  const HttpTimeLimits limits = endpoint.pace == Pace::Poll ? manager->pollTimeLimits : manager->requestTimeLimits;
  // Lives in the coroutine's frame: destroying the frame during the wait below runs the stopper
  // and ends the transfer.
  TransferStopper transfer{http, http.PostForm(endpoint.url(), form, limits)};
  co_await Await(transfer.exchange);
  // Emptied first, so the callback may send this endpoint's request again.
  (manager->*endpoint.slot).Reset();
  // Nothing touches the slot after this call. Were it reset here instead of before, a request
  // started by the callback would lose its handle, and the endpoint would look free while that
  // request runs.
  Answer(endpoint, *callback, *transfer.exchange);
}

// The common way out for all the sends. The check and the filling of the slot belong together:
// they hold an endpoint to one request at a time.
template <typename Record, typename Callback>
void Send(RequestManager& manager, const Endpoint<Record, Callback>& endpoint, Callback& callback, Form form,
          double delay = 0) {
  RoutineHandle& slot = manager.*endpoint.slot;
  // A dropped send is silent: neither operation of its callback is called, and its form values are
  // lost. Only the callback of the request already running hears the answer.
  if (manager.IsBusy(slot)) return;
  slot = manager.StartRoutine(RequestRoutine(&manager, endpoint, &callback, std::move(form), delay));
}

using CB = RequestCallback;
using RD = ResponseData;
namespace field = wire::field;

}  // namespace

// Both tests are needed: an empty slot has no routine to ask about, and a filled one may hold the
// handle of a routine that no longer runs, which counts as free.
bool RequestManager::IsBusy(const RoutineHandle& slot) const {
  return slot && Engine::Current().Routines().IsRunning(slot);
}

void RequestManager::ForceStop(RoutineHandle& slot) {
  if (IsBusy(slot)) StopRoutine(slot);
  // Done even when nothing was running, so a stale handle goes too and the next Send finds the
  // slot free.
  slot.Reset();
}

// These also end a request that is still waiting for its delay and has posted nothing yet. Calling
// one just before a send to the same endpoint keeps that send from being dropped.
void RequestManager::ForceStopLobbySync() { ForceStop(lobbySyncRequest); }
void RequestManager::ForceStopMultiplayerStatsRequest() { ForceStop(getMultiplayerStatsRequest); }
void RequestManager::ForceStopLatestMatchesRequest() { ForceStop(getLatestMatchesRequest); }
void RequestManager::ForceStopGetOpponentAvatarRequest() { ForceStop(getOpponentAvatarRequest); }

void RequestManager::SendServerCheckRequest(CB::ServerCheckCallback& callback, const std::string& lang,
                                            int appVersion) {
  static const Endpoint<RD::ServerCheckResponseData, CB::ServerCheckCallback> endpoint{
      &RequestManager::serverCheckRequest, &RequestUriHelper::GetServerCheckUrl,
      &CB::ServerCheckCallback::ServerCheckSucceed, &CB::ServerCheckCallback::ServerCheckFailed};
  Send(*this, endpoint, callback, {{field::kLang, lang}, {field::kAppVersion, std::to_string(appVersion)}});
}

void RequestManager::SendJoinLobbyRequest(CB::JoinLobbyCallback& callback, const std::string& lang,
                                          const std::string& uid) {
  static const Endpoint<RD::JoinLobbyResponseData, CB::JoinLobbyCallback> endpoint{
      &RequestManager::joinLobbyRequest, &RequestUriHelper::GetJoinLobbyUrl, &CB::JoinLobbyCallback::JoinLobbySucceed,
      &CB::JoinLobbyCallback::JoinLobbyFailed};
  Send(*this, endpoint, callback, {{field::kLang, lang}, {field::kUid, uid}});
}

void RequestManager::SendLobbySyncRequest(CB::LobbySyncCallback& callback, const std::string& lang,
                                          const std::string& uid, const std::optional<std::string>& roomId,
                                          bool autoMatch, bool isSearching) {
  static const Endpoint<RD::LobbySyncResponseData, CB::LobbySyncCallback> endpoint{
      &RequestManager::lobbySyncRequest,
      &RequestUriHelper::GetLobbySyncUrl,
      &CB::LobbySyncCallback::LobbySyncSucceed,
      &CB::LobbySyncCallback::LobbySyncFailed,
      Diagnostics::ErrorText,
      Pace::Poll};
  // Presence is tested before content, since an absent optional must not be read. Both
  // std::nullopt and "" give kNoRoom, while "AB12" is sent as it is.
  const std::string room = roomId && !roomId->empty() ? *roomId : field::kNoRoom;
  Send(*this, endpoint, callback,
       {{field::kLang, lang},
        {field::kUid, uid},
        {field::kRoomId, room},
        {field::kAutoMatch, Flag(autoMatch)},
        {field::kIsSearching, Flag(isSearching)}});
}

namespace {
// The polls and the leave share the endpoint.
const Endpoint<RD::GameSyncResponseData, CB::GameSyncCallback>& GameSyncEndpoint() {
  // One object for both sends means one slot for both, so a poll and a leave can never run side by
  // side.
  static const Endpoint<RD::GameSyncResponseData, CB::GameSyncCallback> endpoint{&RequestManager::gameSyncRequest,
                                                                                 &RequestUriHelper::GetSyncGameUrl,
                                                                                 &CB::GameSyncCallback::GameSyncSucceed,
                                                                                 &CB::GameSyncCallback::GameSyncFailed,
                                                                                 Diagnostics::None,
                                                                                 Pace::Poll};
  return endpoint;
}
}  // namespace

void RequestManager::SendGameSyncRequest(CB::GameSyncCallback& callback, const std::string& lang,
                                         const std::string& uid, const std::string& gid) {
  Send(*this, GameSyncEndpoint(), callback, {{field::kLang, lang}, {field::kUid, uid}, {field::kGid, gid}});
}

void RequestManager::SendLeaveMatchRequest(CB::GameSyncCallback& callback, const std::string& lang,
                                           const std::string& uid, const std::string& gid) {
  // Must come before Send, which would otherwise find the poll in the slot and drop the leave. The
  // leave then holds the slot itself: polls sent before its answer are dropped, while a second
  // leave stops the first and is sent anew.
  ForceStop(gameSyncRequest);
  Send(*this, GameSyncEndpoint(), callback,
       {{field::kLang, lang}, {field::kUid, uid}, {field::kGid, gid}, {field::kLeave, "1"}});
}

void RequestManager::SendSubmitWordRequest(CB::SubmitWordCallback& callback, const std::string& lang,
                                           const std::string& gid, const std::string& uid, const std::string& word,
                                           std::optional<int> row) {
  // Keeps the default pace: a guess gets requestTimeLimits, not the shorter limits of the polls.
  static const Endpoint<RD::SubmitWordData, CB::SubmitWordCallback> endpoint{
      &RequestManager::submitWordRequest, &RequestUriHelper::GetSubmitWordUrl,
      &CB::SubmitWordCallback::SubmitWordSucceed, &CB::SubmitWordCallback::SubmitWordFailed, Diagnostics::ErrorText};
  Form form = {{field::kLang, lang}, {field::kUid, uid}, {field::kGid, gid}, {field::kWord, word}};
  // Tests whether a row was given, not its value: row 0 is sent as "0", and only std::nullopt
  // leaves the field out.
  if (row) form.push_back({field::kRow, std::to_string(*row)});
  Send(*this, endpoint, callback, std::move(form));
}

void RequestManager::SendSetNicknameRequest(CB::SetNicknameCallback& callback, const std::string& uid,
                                            const std::string& nickname) {
  static const Endpoint<RD::SetNicknameData, CB::SetNicknameCallback> endpoint{
      &RequestManager::setNicknameRequest, &RequestUriHelper::GetSetNicknameUrl,
      &CB::SetNicknameCallback::SetNicknameSucceed, &CB::SetNicknameCallback::SetNicknameFailed,
      Diagnostics::AnswerBody};
  Send(*this, endpoint, callback, {{field::kUid, uid}, {field::kNickname, nickname}});
}

void RequestManager::SendGetDailyChallengeRequest(CB::GetDailyChallengeCallback& callback, const std::string& lang,
                                                  std::int64_t device_ts) {
  static const Endpoint<RD::DailyChallengeData, CB::GetDailyChallengeCallback> endpoint{
      &RequestManager::getDailyChallengeRequest, &RequestUriHelper::GetDailyChallengeUrl,
      &CB::GetDailyChallengeCallback::GetDailyChallengeSucceed,
      &CB::GetDailyChallengeCallback::GetDailyChallengeFailed};
  Send(*this, endpoint, callback, {{field::kLang, lang}, {field::kDeviceTs, std::to_string(device_ts)}});
}

void RequestManager::SendGetDailyArchiveRequest(CB::GetDailyArchiveCallback& callback, const std::string& lang,
                                                std::int64_t device_ts, const std::string& date) {
  // Parsed into the same record as the daily challenge but with a slot of its own, so the two
  // requests can run at the same time.
  static const Endpoint<RD::DailyChallengeData, CB::GetDailyArchiveCallback> endpoint{
      &RequestManager::getDailyArchiveRequest, &RequestUriHelper::GetDailyArchiveUrl,
      &CB::GetDailyArchiveCallback::GetDailyArchiveSucceed, &CB::GetDailyArchiveCallback::GetDailyArchiveFailed};
  Send(*this, endpoint, callback,
       {{field::kLang, lang}, {field::kDeviceTs, std::to_string(device_ts)}, {field::kDate, date}});
}

// Shared by the rematch polls and the leave, and so is its slot, as with the match's polls and
// leave.
const Endpoint<RD::RematchResponseData, CB::RematchCallback>& RematchEndpoint() {
  static const Endpoint<RD::RematchResponseData, CB::RematchCallback> endpoint{&RequestManager::rematchRequest,
                                                                               &RequestUriHelper::GetRematchUrl,
                                                                               &CB::RematchCallback::RematchSucceed,
                                                                               &CB::RematchCallback::RematchFailed,
                                                                               Diagnostics::None,
                                                                               Pace::Poll};
  return endpoint;
}

void RequestManager::SendRematchRequest(CB::RematchCallback& callback, const std::string& lang, const std::string& uid,
                                        const std::string& gid, bool offer) {
  // The offer travels in the kIsSearching field: "1" offers a rematch, "0" only asks.
  Send(*this, RematchEndpoint(), callback,
       {{field::kLang, lang}, {field::kUid, uid}, {field::kGid, gid}, {field::kIsSearching, Flag(offer)}});
}

void RequestManager::SendLeaveRematchRequest(CB::RematchCallback& callback, const std::string& lang,
                                             const std::string& uid, const std::string& gid) {
  // Frees the slot first, for the same reason as in SendLeaveMatchRequest.
  ForceStop(rematchRequest);
  Send(
      *this, RematchEndpoint(), callback,
      {{field::kLang, lang}, {field::kUid, uid}, {field::kGid, gid}, {field::kIsSearching, "0"}, {field::kLeave, "1"}});
}

void RequestManager::SendSetAvatarRequest(CB::SetAvatarCallback& callback, const std::string& uid,
                                          const std::string& avatar) {
  static const Endpoint<RD::SetAvatarResponseData, CB::SetAvatarCallback> endpoint{
      &RequestManager::setAvatarRequest, &RequestUriHelper::GetSetAvatarUrl, &CB::SetAvatarCallback::SetAvatarSucceed,
      &CB::SetAvatarCallback::SetAvatarFailed};
  // An avatar chosen while an earlier one is still on its way is not sent, so a caller has to wait
  // for the outcome before sending the next.
  Send(*this, endpoint, callback, {{field::kUid, uid}, {field::kAvatar, avatar}});
}

void RequestManager::SendGetOpponentAvatarRequest(CB::GetOpponentAvatarCallback& callback, const std::string& lang,
                                                  const std::string& uid, const std::string& gid, float delay) {
  static const Endpoint<RD::GetOpponentAvatarResponseData, CB::GetOpponentAvatarCallback> endpoint{
      &RequestManager::getOpponentAvatarRequest, &RequestUriHelper::GetOpponentAvatarUrl,
      &CB::GetOpponentAvatarCallback::GetOpponentAvatarSucceed,
      &CB::GetOpponentAvatarCallback::GetOpponentAvatarFailed};
  Send(*this, endpoint, callback, {{field::kUid, uid}, {field::kGid, gid}, {field::kLang, lang}}, delay);
}

// Takes `gid` before `uid`, the reverse of SendGetOpponentAvatarRequest. Both are strings, so the
// compiler does not notice swapped arguments.
void RequestManager::SendGetVersusStatsRequest(CB::GetVersusStatsCallback& callback, const std::string& lang,
                                               const std::string& gid, const std::string& uid, float delay) {
  static const Endpoint<RD::GetVersusStatsResponseData, CB::GetVersusStatsCallback> endpoint{
      &RequestManager::getVersusStatsRequest, &RequestUriHelper::GetVersusStatsUrl,
      &CB::GetVersusStatsCallback::GetVersusStatsSucceed, &CB::GetVersusStatsCallback::GetVersusStatsFailed};
  Send(*this, endpoint, callback, {{field::kUid, uid}, {field::kGid, gid}, {field::kLang, lang}}, delay);
}

void RequestManager::SendMultiplayerStatsRequest(CB::MultiplayerStatsCallback& callback, const std::string& lang,
                                                 const std::string& uid, float delay) {
  static const Endpoint<RD::MultiplayerStatsResponseData, CB::MultiplayerStatsCallback> endpoint{
      &RequestManager::getMultiplayerStatsRequest, &RequestUriHelper::GetMultiplayerStatsUrl,
      &CB::MultiplayerStatsCallback::GetMultiplayerStatsSucceed,
      &CB::MultiplayerStatsCallback::GetMultiplayerStatsFailed};
  // The failure operation may call this send again with a delay as its retry, because the slot is
  // already empty by then.
  Send(*this, endpoint, callback, {{field::kUid, uid}, {field::kLang, lang}}, delay);
}

void RequestManager::SendLatestMatchesRequest(CB::GetLatestMatchesCallback& callback, const std::string& lang,
                                              const std::string& uid, float delay) {
  static const Endpoint<RD::LatestMatchesResponseData, CB::GetLatestMatchesCallback> endpoint{
      &RequestManager::getLatestMatchesRequest, &RequestUriHelper::GetLatestMatchesUrl,
      &CB::GetLatestMatchesCallback::GetLatestMatchesSucceed, &CB::GetLatestMatchesCallback::GetLatestMatchesFailed};
  Send(*this, endpoint, callback, {{field::kUid, uid}, {field::kLang, lang}}, delay);
}

}  // namespace glimbo

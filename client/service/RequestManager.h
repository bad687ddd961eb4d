#pragma once
// Every request to the game service goes through here. A caller names the endpoint's
// operation, passes the form values and a callback, and later gets the parsed answer or a
// failure text, always on the frame loop. Each endpoint has one slot: while a request of it
// waits for its delay or its answer, a further send to it is dropped. Every request has a
// connect limit and an overall limit; the polls of the lobby and the match, asked again every
// second, give up sooner than the others. A request that runs out of time reaches its failure
// operation like any failure, with its endpoint free again. Nothing here retries; callers
// retry by polling or by sending again with a delay.
#include <cstdint>
#include <optional>
#include <string>

#include "client/service/RequestCallback.h"
#include "engine/core/Component.h"
#include "engine/platform/HttpTimeLimits.h"

namespace glimbo {

class RequestManager : public Component {
 public:
  static inline RequestManager* Instance = nullptr;

  // The time limits of a request, and of a poll; designer-set.
  HttpTimeLimits requestTimeLimits{5, 15};
  HttpTimeLimits pollTimeLimits{3, 5};

  // The running request of each endpoint, or none.
  RoutineHandle serverCheckRequest;
  RoutineHandle joinLobbyRequest;
  RoutineHandle lobbySyncRequest;
  RoutineHandle gameSyncRequest;
  RoutineHandle submitWordRequest;
  RoutineHandle setNicknameRequest;
  RoutineHandle getDailyChallengeRequest;
  RoutineHandle getDailyArchiveRequest;
  RoutineHandle rematchRequest;
  RoutineHandle setAvatarRequest;
  RoutineHandle getOpponentAvatarRequest;
  RoutineHandle getVersusStatsRequest;
  RoutineHandle getMultiplayerStatsRequest;
  RoutineHandle getLatestMatchesRequest;

  // The callback must outlive the request (the scene's managers do).
  void SendServerCheckRequest(RequestCallback::ServerCheckCallback& callback, const std::string& lang, int appVersion);
  void SendJoinLobbyRequest(RequestCallback::JoinLobbyCallback& callback, const std::string& lang,
                            const std::string& uid);
  // An absent or empty room id is sent as "_".
  void SendLobbySyncRequest(RequestCallback::LobbySyncCallback& callback, const std::string& lang,
                            const std::string& uid, const std::optional<std::string>& roomId, bool autoMatch,
                            bool isSearching);
  void SendGameSyncRequest(RequestCallback::GameSyncCallback& callback, const std::string& lang, const std::string& uid,
                           const std::string& gid);
  // The last poll of a player who leaves the match: it ends the match at once as their loss.
  // A poll still on its way is stopped for it, so the leave is never the send that is dropped.
  void SendLeaveMatchRequest(RequestCallback::GameSyncCallback& callback, const std::string& lang,
                             const std::string& uid, const std::string& gid);
  // `row` (the board row of the guess, from 0) lets the service tell a guess sent again from a
  // new one; without it the field is not sent.
  void SendSubmitWordRequest(RequestCallback::SubmitWordCallback& callback, const std::string& lang,
                             const std::string& gid, const std::string& uid, const std::string& word,
                             std::optional<int> row = std::nullopt);
  void SendSetNicknameRequest(RequestCallback::SetNicknameCallback& callback, const std::string& uid,
                              const std::string& nickname);
  void SendGetDailyChallengeRequest(RequestCallback::GetDailyChallengeCallback& callback, const std::string& lang,
                                    std::int64_t device_ts);
  // The word of a past day of the player's calendar, `date` written "yyyy-MM-dd".
  void SendGetDailyArchiveRequest(RequestCallback::GetDailyArchiveCallback& callback, const std::string& lang,
                                  std::int64_t device_ts, const std::string& date);
  void SendSetAvatarRequest(RequestCallback::SetAvatarCallback& callback, const std::string& uid,
                            const std::string& avatar);
  // After a room match: where the offer to play it again stands, offering it with `offer`.
  void SendRematchRequest(RequestCallback::RematchCallback& callback, const std::string& lang, const std::string& uid,
                          const std::string& gid, bool offer);
  // The player leaves the result: no rematch. A poll on its way is stopped for it, so the
  // leave is never the send that is dropped.
  void SendLeaveRematchRequest(RequestCallback::RematchCallback& callback, const std::string& lang,
                               const std::string& uid, const std::string& gid);
  // The delayed sends wait `delay` seconds first (none at 0 or less), busy all the while.
  void SendGetOpponentAvatarRequest(RequestCallback::GetOpponentAvatarCallback& callback, const std::string& lang,
                                    const std::string& uid, const std::string& gid, float delay);
  void SendGetVersusStatsRequest(RequestCallback::GetVersusStatsCallback& callback, const std::string& lang,
                                 const std::string& gid, const std::string& uid, float delay);
  void SendMultiplayerStatsRequest(RequestCallback::MultiplayerStatsCallback& callback, const std::string& lang,
                                   const std::string& uid, float delay);
  void SendLatestMatchesRequest(RequestCallback::GetLatestMatchesCallback& callback, const std::string& lang,
                                const std::string& uid, float delay);

  // Ends the endpoint's request, if one runs; its callback is never called.
  void ForceStopLobbySync();
  void ForceStopMultiplayerStatsRequest();
  void ForceStopLatestMatchesRequest();
  // A new match asks for its own opponent's avatar, not a retry of the last match's.
  void ForceStopGetOpponentAvatarRequest();

  // True from the send of a guess until its outcome arrives (already false in the callback).
  bool DoesSubmitWordRequestExist() const { return IsBusy(submitWordRequest); }
  bool IsBusy(const RoutineHandle& slot) const;

 private:
  void ForceStop(RoutineHandle& slot);
};

}  // namespace glimbo

/*
 * Declares a pair of pure virtual calls for each endpoint, one for the parsed record and one for
 * the error text. The calls carry the endpoint in their names, so one class can inherit several of
 * these interfaces and still tell the answers apart. Records and texts come by const reference, so
 * a receiver that needs them later keeps a copy.
 */
#pragma once
// The receivers of the game service's answers, one interface per endpoint. A request ends in
// exactly one of the two calls, on the frame loop: the parsed answer, or a failure text.
#include <string>

#include "common/wire/ResponseData.h"

namespace glimbo {

// Only a scope for the interfaces: a receiver derives from the nested structs it needs, not from
// this one.
struct RequestCallback {
  struct ServerCheckCallback {
    // Virtual, as in the interfaces below, so a receiver can be deleted through a pointer to its
    // interface.
    virtual ~ServerCheckCallback() = default;
    virtual void ServerCheckSucceed(const ResponseData::ServerCheckResponseData& data) = 0;
    // Pure like its partner, so a receiver does not compile into a usable class until it handles
    // failure too.
    virtual void ServerCheckFailed(const std::string& error) = 0;
  };

  struct JoinLobbyCallback {
    virtual ~JoinLobbyCallback() = default;
    virtual void JoinLobbySucceed(const ResponseData::JoinLobbyResponseData& data) = 0;
    virtual void JoinLobbyFailed(const std::string& error) = 0;
  };

  struct LobbySyncCallback {
    virtual ~LobbySyncCallback() = default;
    // An answer need not mean a match: is_found in the record tells, and gid then names the match.
    virtual void LobbySyncSucceed(const ResponseData::LobbySyncResponseData& data) = 0;
    virtual void LobbySyncFailed(const std::string& error) = 0;
  };

  struct GameSyncCallback {
    virtual ~GameSyncCallback() = default;
    virtual void GameSyncSucceed(const ResponseData::GameSyncResponseData& data) = 0;
    virtual void GameSyncFailed(const std::string& error) = 0;
  };

  struct SubmitWordCallback {
    virtual ~SubmitWordCallback() = default;
    virtual void SubmitWordSucceed(const ResponseData::SubmitWordData& data) = 0;
    virtual void SubmitWordFailed(const std::string& error) = 0;
  };

  struct SetNicknameCallback {
    virtual ~SetNicknameCallback() = default;
    // The record has a succeed flag of its own, which tells whether the nickname was taken.
    virtual void SetNicknameSucceed(const ResponseData::SetNicknameData& data) = 0;
    virtual void SetNicknameFailed(const std::string& error) = 0;
  };

  struct GetDailyChallengeCallback {
    virtual ~GetDailyChallengeCallback() = default;
    virtual void GetDailyChallengeSucceed(const ResponseData::DailyChallengeData& data) = 0;
    virtual void GetDailyChallengeFailed(const std::string& error) = 0;
  };

  // A day gone by, in the daily challenge's answer.
  struct GetDailyArchiveCallback {
    virtual ~GetDailyArchiveCallback() = default;
    // Carries the same record type as the daily challenge; the separate name lets one class
    // receive both and know which day it was given.
    virtual void GetDailyArchiveSucceed(const ResponseData::DailyChallengeData& data) = 0;
    virtual void GetDailyArchiveFailed(const std::string& error) = 0;
  };

  // Where the offer to play a room match again stands.
  struct RematchCallback {
    virtual ~RematchCallback() = default;
    // Once the new match has started, match.is_found is set in the record and match.gid names it.
    virtual void RematchSucceed(const ResponseData::RematchResponseData& data) = 0;
    virtual void RematchFailed(const std::string& error) = 0;
  };

  struct SetAvatarCallback {
    virtual ~SetAvatarCallback() = default;
    // Besides its succeed flag the record holds the avatar as the service stored it.
    virtual void SetAvatarSucceed(const ResponseData::SetAvatarResponseData& data) = 0;
    virtual void SetAvatarFailed(const std::string& error) = 0;
  };

  struct GetOpponentAvatarCallback {
    virtual ~GetOpponentAvatarCallback() = default;
    virtual void GetOpponentAvatarSucceed(const ResponseData::GetOpponentAvatarResponseData& data) = 0;
    virtual void GetOpponentAvatarFailed(const std::string& error) = 0;
  };

  struct GetVersusStatsCallback {
    virtual ~GetVersusStatsCallback() = default;
    virtual void GetVersusStatsSucceed(const ResponseData::GetVersusStatsResponseData& data) = 0;
    virtual void GetVersusStatsFailed(const std::string& error) = 0;
  };

  struct MultiplayerStatsCallback {
    virtual ~MultiplayerStatsCallback() = default;
    // The calls are spelled with "Get" though the interface is not, and an override has to match
    // them.
    virtual void GetMultiplayerStatsSucceed(const ResponseData::MultiplayerStatsResponseData& data) = 0;
    virtual void GetMultiplayerStatsFailed(const std::string& error) = 0;
  };

  struct GetLatestMatchesCallback {
    virtual ~GetLatestMatchesCallback() = default;
    virtual void GetLatestMatchesSucceed(const ResponseData::LatestMatchesResponseData& data) = 0;
    virtual void GetLatestMatchesFailed(const std::string& error) = 0;
  };
};

}  // namespace glimbo

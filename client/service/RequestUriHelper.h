#pragma once
// Where the game service's endpoints are: the base URL (a setting) followed directly by each
// endpoint's path (the service's own names, common/wire/ServicePaths.h).
#include <optional>
#include <string>

#include "common/wire/ServicePaths.h"

namespace glimbo {

class RequestUriHelper {
 public:
  // The local service that tools/run starts.
  static constexpr const char* DEFAULT_BASE_URL = "http://127.0.0.1:8470/pemble-app-v2/";
  static constexpr const char* BASE_URL_ENVIRONMENT_VARIABLE = "GLIMBO_SERVICE_URL";

  static inline std::string BASE_URL = DEFAULT_BASE_URL;
  static constexpr const char* SERVER_CHECK_URL = wire::kServerCheck;
  static constexpr const char* SYNC_GAME_URL = wire::kGameSync;
  static constexpr const char* SUBMIT_WORD_URL = wire::kSubmitWord;
  static constexpr const char* JOIN_LOBBY_URL = wire::kJoinLobby;
  static constexpr const char* LOBBY_SYNC_URL = wire::kLobbySync;
  static constexpr const char* SET_NICKNAME_URL = wire::kSetNickname;
  static constexpr const char* SEND_FEEDBACK_URL = wire::kSendFeedback;
  static constexpr const char* GET_DAILY_CHALLENGE_URL = wire::kGetDailyChallenge;
  static constexpr const char* GET_DAILY_ARCHIVE_URL = wire::kGetDailyArchive;
  static constexpr const char* REMATCH_URL = wire::kRematch;
  static constexpr const char* SET_AVATAR_URL = wire::kSetAvatar;
  static constexpr const char* GET_OPPONENT_AVATAR_URL = wire::kGetOpponentAvatar;
  static constexpr const char* GET_VERSUS_STATS_URL = wire::kGetVersusStats;
  static constexpr const char* GET_MULTIPLAYER_STATS_URL = wire::kGetMultiplayerStats;
  static constexpr const char* GET_LATEST_MATCHES_URL = wire::kGetLatestMatches;

  static std::string GetServerCheckUrl() { return BASE_URL + SERVER_CHECK_URL; }
  static std::string GetSyncGameUrl() { return BASE_URL + SYNC_GAME_URL; }
  static std::string GetSubmitWordUrl() { return BASE_URL + SUBMIT_WORD_URL; }
  static std::string GetJoinLobbyUrl() { return BASE_URL + JOIN_LOBBY_URL; }
  static std::string GetLobbySyncUrl() { return BASE_URL + LOBBY_SYNC_URL; }
  static std::string GetSetNicknameUrl() { return BASE_URL + SET_NICKNAME_URL; }
  static std::string GetSendFeedbackUrl() { return BASE_URL + SEND_FEEDBACK_URL; }
  static std::string GetDailyChallengeUrl() { return BASE_URL + GET_DAILY_CHALLENGE_URL; }
  static std::string GetDailyArchiveUrl() { return BASE_URL + GET_DAILY_ARCHIVE_URL; }
  static std::string GetRematchUrl() { return BASE_URL + REMATCH_URL; }
  static std::string GetSetAvatarUrl() { return BASE_URL + SET_AVATAR_URL; }
  static std::string GetOpponentAvatarUrl() { return BASE_URL + GET_OPPONENT_AVATAR_URL; }
  static std::string GetVersusStatsUrl() { return BASE_URL + GET_VERSUS_STATS_URL; }
  static std::string GetMultiplayerStatsUrl() { return BASE_URL + GET_MULTIPLAYER_STATS_URL; }
  static std::string GetLatestMatchesUrl() { return BASE_URL + GET_LATEST_MATCHES_URL; }

  // A base URL as a player may write it: http:// or https://, a slash added at the end when it
  // has none. None for anything else.
  static std::optional<std::string> NormalizeBaseUrl(const std::string& url);
  // The base URL of this run: the command line's, else the environment variable's, else the
  // default. Throws std::invalid_argument naming the source of a URL that is not http(s).
  static std::string ChooseBaseUrl(const std::optional<std::string>& commandLineUrl);
};

}  // namespace glimbo

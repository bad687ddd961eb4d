#pragma once
// Where the game and the service meet: the path of every endpoint of the two services.
//
// The game service takes multipart form posts at its base path followed directly by the
// endpoint's name ("/pemble-app-v2/" + "lobby_sync.php") and answers JSON; the records of its
// answers are in ResponseData.h, the names of its form fields in FormFieldNames.h. The
// analytics service takes raw JSON posts at its base path followed by the endpoint's path
// ("/pemble-app/analytics" + "/session.php").
namespace glimbo::wire {

inline constexpr const char* kGameBasePath = "/pemble-app-v2/";
inline constexpr const char* kServerCheck = "server_check.php";
inline constexpr const char* kGameSync = "game_sync.php";
inline constexpr const char* kSubmitWord = "submit_word.php";
inline constexpr const char* kJoinLobby = "join_lobby.php";
inline constexpr const char* kLobbySync = "lobby_sync.php";
inline constexpr const char* kSetNickname = "set_nickname.php";
// Named by the game, but no request is sent there and the service does not serve it.
inline constexpr const char* kSendFeedback = "feedback.php";
inline constexpr const char* kGetDailyChallenge = "get_daily_challenge.php";
// The word of a day gone by (or of today) of the player's calendar, with its number, in the
// daily challenge's answer; never a day to come.
inline constexpr const char* kGetDailyArchive = "get_daily_archive.php";
inline constexpr const char* kSetAvatar = "set_avatar.php";
inline constexpr const char* kGetOpponentAvatar = "get_opponent_avatar.php";
inline constexpr const char* kGetVersusStats = "get_versus_stats.php";
inline constexpr const char* kGetMultiplayerStats = "get_multiplayer_stats.php";
inline constexpr const char* kGetLatestMatches = "get_latest_matches.php";
// After a room match: offers to play again, withdraws, or only asks where the offer stands;
// answered with a RematchResponseData.
inline constexpr const char* kRematch = "rematch.php";

inline constexpr const char* kAnalyticsBasePath = "/pemble-app/analytics";
// Hands out a session id as the whole answer body.
inline constexpr const char* kSessionPath = "/session.php";
// One event object.
inline constexpr const char* kEventPath = "/event.php";
// An array of event objects: the offline queue.
inline constexpr const char* kEventsPath = "/events.php";
// Named by the game for error reports, but no request is sent there and the service does not
// serve it.
inline constexpr const char* kErrorReportPath = "/error_report.php";

}  // namespace glimbo::wire

#pragma once
// The game service's answers: the service writes each as its JSON object, field by field in
// declaration order, and the game reads it back by field name. A key a record does not have
// is ignored; a missing key leaves the field as it starts (false, 0, empty, or no text for the
// optional fields, which tell "absent" from "empty" and are written only when present).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/json/JsonRecordDecl.h"

namespace glimbo {

struct ResponseData {
  struct ServerCheckResponseData {
    bool can_play = false;
    std::string error;  // why play is refused (Refusals.h)
    std::string description;
  };

  struct JoinLobbyResponseData {
    bool succeed = false;
  };

  struct LobbySyncResponseData {
    bool succeed = false;
    bool is_found = false;
    std::string gid;
    std::string opponent_nickname;
    // Why the poll was not processed; the game does not read it.
    std::optional<std::string> error;
    // The length of a match in seconds, as the service plays it: the game's count-down shows
    // it. Absent from a refusal.
    std::optional<float> match_seconds;
    // The found match's language ("English", ...), which its requests name as "lang": a room
    // plays in the language of the player who opened it. Absent when nothing was found;
    // games that do not know it play in their own.
    std::optional<std::string> language;
    // Seconds from this answer until the found match opens for guesses (its 3, 2, 1), the same
    // moment for both players; match_seconds then counts from that moment. Absent when
    // nothing was found.
    std::optional<float> starts_in;
  };

  // The state of a match from the requesting player's side. The four lists are texts joined
  // by ","; their getters cut them once and keep the pieces.
  struct GameSyncData {
    std::optional<std::string> opponent_results;
    std::optional<std::string> player_results;
    std::optional<std::string> player_guesses;
    std::optional<std::string> opponent_guesses;
    int result = 0;  // -1 while the match runs, 0 a draw, anything else a winner
    std::string result_reason;
    std::string answer;
    bool win = false;
    // True when the match ended because the losing player left it ("disconnected"); absent
    // otherwise. Games that do not know it show the silence it stands for.
    std::optional<bool> left;

    // The pieces of the list, the same vector on every call; none when the text is absent.
    const std::vector<std::string>* GetOpponentResultsArray() const;
    const std::vector<std::string>* GetPlayerResultsArray() const;
    const std::vector<std::string>* GetPlayerGuessesArray() const;
    const std::vector<std::string>* GetOpponentGuessesArray() const;

   private:
    mutable std::optional<std::vector<std::string>> opponentResultsArray;
    mutable std::optional<std::vector<std::string>> playerResultsArray;
    mutable std::optional<std::vector<std::string>> playerGuessesArray;
    mutable std::optional<std::vector<std::string>> opponentGuessesArray;
  };

  struct GameSyncResponseData {
    bool succeed = false;
    GameSyncData sync_data;
  };

  struct SubmitWordData {
    bool succeed = false;
    bool word_exists = false;
    GameSyncData sync_data;
    // "match_over" when the guess came after the end; the game does not read it.
    std::optional<std::string> error;
  };

  struct SetNicknameData {
    bool succeed = false;
    std::string nickname;
    std::string error;
  };

  struct DailyChallengeData {
    struct ChallengeData {
      std::string word;
      // Whole seconds on the device's scale. Wider than 32 bits so the countdown keeps
      // working past January 2038.
      std::int64_t activate_ts = 0;
      std::int64_t current_ts = 0;
      std::int64_t next_word_ts = 0;
      int day_no = 0;
      std::string dt;

      // The date of the challenge: the piece of dt before the first space, or all of it.
      std::string GetDateTimeYMD() const { return dt.substr(0, dt.find(' ')); }
    };

    bool succeed = false;
    std::string error;
    ChallengeData data;
  };

  // The answers of "set_avatar.php" and "get_opponent_avatar.php" have the same fields.
  struct SetAvatarResponseData {
    bool succeed = false;
    std::string error;
    std::string avatar;  // the avatar record's JSON text
  };
  using GetOpponentAvatarResponseData = SetAvatarResponseData;

  struct GetVersusStatsResponseData {
    struct VersusData {
      int win = 0;
      int tie = 0;
      int lose = 0;
    };

    bool succeed = false;
    VersusData data;
  };

  struct MultiplayerStatsResponseData {
    struct Stats {
      int win = 0;
      int tie = 0;
      int lose = 0;
    };

    bool succeed = false;
    Stats data;
  };

  struct LatestMatchesResponseData {
    struct MatchData {
      std::string opponent_nickname;
      int result = 0;  // 1 won, 0 draw, -1 lost
      std::string create_dt;
    };

    bool succeed = false;
    std::vector<MatchData> data;
  };

  // Where the offer to play a room match again stands, from the requesting player's side
  // (RematchStates.h); once it is "started", `match` is the new match as a lobby poll that
  // found it gives it.
  struct RematchResponseData {
    bool succeed = false;
    std::string state;
    LobbySyncResponseData match;
  };
};

GLIMBO_JSON_RECORD_DECLARE(ResponseData::ServerCheckResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::JoinLobbyResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::LobbySyncResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::GameSyncData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::GameSyncResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::SubmitWordData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::SetNicknameData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::DailyChallengeData::ChallengeData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::DailyChallengeData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::SetAvatarResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::GetVersusStatsResponseData::VersusData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::GetVersusStatsResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::MultiplayerStatsResponseData::Stats)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::MultiplayerStatsResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::LatestMatchesResponseData::MatchData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::LatestMatchesResponseData)
GLIMBO_JSON_RECORD_DECLARE(ResponseData::RematchResponseData)

}  // namespace glimbo

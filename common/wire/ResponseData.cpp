/*
 * Turns the service's answers into JSON and back, and cuts the comma-joined lists of a match state
 * into pieces. The record lines at the end tie each struct to the names of its fields, which are
 * the JSON keys themselves. The four list getters share one helper, which fills a private cache
 * from the text and answers from that cache afterwards. The caches are not named in the record
 * lines, so they stay out of the JSON.
 */
#include "common/wire/ResponseData.h"

#include "common/json/JsonRecord.h"

namespace glimbo {
namespace {

// Every piece between the commas, untrimmed: "" gives one empty piece, "a,,b" three.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
    pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  // The rest after the last comma counts even when it is empty: for "a," start equals the length,
  // which substr accepts, and the pieces are "a" and "".
  pieces.push_back(text.substr(start));
  return pieces;
}

const std::vector<std::string>* Pieces(const std::optional<std::string>& text,
                                       std::optional<std::vector<std::string>>& cache) {
  // A filled cache wins over the text, so the text must be final before the first getter call. An
  // absent text leaves the cache unfilled, and a text set later is still cut.
  if (!cache && text) cache = SplitAtCommas(*text);
  return cache ? &*cache : nullptr;
}

}  // namespace

const std::vector<std::string>* ResponseData::GameSyncData::GetOpponentResultsArray() const {
  return Pieces(opponent_results, opponentResultsArray);
}
const std::vector<std::string>* ResponseData::GameSyncData::GetPlayerResultsArray() const {
  return Pieces(player_results, playerResultsArray);
}
const std::vector<std::string>* ResponseData::GameSyncData::GetPlayerGuessesArray() const {
  return Pieces(player_guesses, playerGuessesArray);
}
const std::vector<std::string>* ResponseData::GameSyncData::GetOpponentGuessesArray() const {
  return Pieces(opponent_guesses, opponentGuessesArray);
}

// A field added to a struct must be named in its line here too, or it is neither written nor read.
GLIMBO_JSON_RECORD(ResponseData::ServerCheckResponseData, can_play, error, description)
GLIMBO_JSON_RECORD(ResponseData::JoinLobbyResponseData, succeed)
GLIMBO_JSON_RECORD(ResponseData::LobbySyncResponseData, succeed, is_found, gid, opponent_nickname, error, match_seconds,
                   language, starts_in)
GLIMBO_JSON_RECORD(ResponseData::GameSyncData, opponent_results, player_results, player_guesses, opponent_guesses,
                   result, result_reason, answer, win, left)
GLIMBO_JSON_RECORD(ResponseData::GameSyncResponseData, succeed, sync_data)
GLIMBO_JSON_RECORD(ResponseData::SubmitWordData, succeed, word_exists, sync_data, error)
GLIMBO_JSON_RECORD(ResponseData::SetNicknameData, succeed, nickname, error)
GLIMBO_JSON_RECORD(ResponseData::DailyChallengeData::ChallengeData, word, activate_ts, current_ts, next_word_ts, day_no,
                   dt)
GLIMBO_JSON_RECORD(ResponseData::DailyChallengeData, succeed, error, data)
GLIMBO_JSON_RECORD(ResponseData::SetAvatarResponseData, succeed, error, avatar)
GLIMBO_JSON_RECORD(ResponseData::GetVersusStatsResponseData::VersusData, win, tie, lose)
GLIMBO_JSON_RECORD(ResponseData::GetVersusStatsResponseData, succeed, data)
GLIMBO_JSON_RECORD(ResponseData::MultiplayerStatsResponseData::Stats, win, tie, lose)
GLIMBO_JSON_RECORD(ResponseData::MultiplayerStatsResponseData, succeed, data)
GLIMBO_JSON_RECORD(ResponseData::LatestMatchesResponseData::MatchData, opponent_nickname, result, create_dt)
GLIMBO_JSON_RECORD(ResponseData::LatestMatchesResponseData, succeed, data)
GLIMBO_JSON_RECORD(ResponseData::RematchResponseData, succeed, state, match)

}  // namespace glimbo

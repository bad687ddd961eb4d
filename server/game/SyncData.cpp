/*
 * Turns a stored match into one player's view of it: SyncDataFor picks that player's side of the
 * record and holds back the outcome and the answer until the match is finished, and GameSyncAnswer
 * wraps the result as JSON text.
 */
#include "server/game/SyncData.h"

#include "common/json/JsonRecord.h"
#include "common/wire/MatchEndings.h"

namespace glimbo::service {
namespace {

std::string Joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += ',';
    text += pieces[i];
  }
  return text;
}

}  // namespace

// `player` must be 0 or 1, because the opponent is found as 1 - player: any other value makes one
// of the two at() calls throw std::out_of_range.
ResponseData::GameSyncData SyncDataFor(const MatchRecord& match, int player) {
  const MatchPlayer& self = match.players.at(static_cast<std::size_t>(player));
  const MatchPlayer& opponent = match.players.at(static_cast<std::size_t>(1 - player));
  const bool finished = match.status == MatchStatus::Finished;
  ResponseData::GameSyncData data;
  data.opponent_results = Joined(opponent.marks);
  data.player_results = Joined(self.marks);
  data.player_guesses = Joined(self.guesses);
  data.opponent_guesses = Joined(opponent.guesses);
  // The sign of `winner` marks a draw: once finished, -1 gives 0, while 0 or 1 gives 1.
  data.result = !finished ? -1 : (match.winner < 0 ? 0 : 1);
  // A match a player left ended by that player's absence, as far as games that do not know
  // `left` can tell.
  const bool left = finished && match.reason == wire::ending::kLeft;
  data.result_reason = !finished ? std::string() : left ? wire::ending::kDisconnected : match.reason;
  if (left) data.left = true;
  data.answer = finished ? match.answer : std::string();
  data.win = finished && match.winner == player;
  return data;
}

std::string GameSyncAnswer(const MatchRecord& match, int player) {
  return ToJsonText(ResponseData::GameSyncResponseData{true, SyncDataFor(match, player)});
}

}  // namespace glimbo::service

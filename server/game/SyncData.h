#pragma once
// The match state as one player sees it, in the wire form of "sync_data": both players'
// guesses and marks as comma-separated texts (empty before the first guess), the result
// (-1 running, 0 draw, 1 decided), the reason, the answer once the match is over, and
// whether the requesting player won.
#include <string>

#include "common/wire/ResponseData.h"
#include "server/store/Store.h"

namespace glimbo::service {

ResponseData::GameSyncData SyncDataFor(const MatchRecord& match, int player);

// The body of the game_sync answer to `player`: {"succeed":true,"sync_data":...}.
std::string GameSyncAnswer(const MatchRecord& match, int player);

}  // namespace glimbo::service

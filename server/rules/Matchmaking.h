#pragma once
// How the lobby pairs its players into matches.
//   - A search is a language and either a quick match or a room code. A quick match ignores
//     the room; a room search without a code searches nothing.
//   - A player is in the lobby while it polls at least once per lobby timeout. Its place in
//     the queue is kept while it goes on polling for the same search; a new search, or a
//     return after the timeout, queues it at the back.
//   - A searcher is paired with the player of the same search who has waited longest (the
//     lower uid first among equals), and that player plays first (player 0).
//   - Nobody in a running match is paired again. A match the player has not polled yet is
//     told to every searching poll of that player, so an answer lost on the way strands nobody.
//   - A quick-match searcher who finds nobody and has been in the queue for the bot wait plays
//     a bot. A room never gets one: rooms are for friends.
// The store pairs within each poll's own transaction (Store::PollLobby), so that instances
// sharing it never pair a player twice; this class makes the poll that the store reads.
#include <cstdint>
#include <string>

#include "server/store/Store.h"

namespace glimbo::service {

// What a lobby poll asks for; an empty room code is no room.
struct LobbySearch {
  bool searching = false;
  bool autoMatch = false;
  std::string roomCode;
};

class Matchmaking {
 public:
  // `botWaitMs` of 0: no bot is ever offered.
  Matchmaking(std::int64_t lobbyTimeoutMs, std::int64_t botWaitMs)
      : lobbyTimeoutMs_(lobbyTimeoutMs), botWaitMs_(botWaitMs) {}

  // The poll of `uid` at `nowMs`. When it offers a bot (`botForQueuedByMs`), the caller gives
  // the store the bot with the match draft.
  LobbyPoll Poll(const std::string& uid, const std::string& language, const LobbySearch& search,
                 std::int64_t nowMs) const;

  // Whether the player's lobby entry is already the search the poll asks for.
  static bool SameSearch(const LobbyEntry& entry, const LobbyPoll& poll);

 private:
  std::int64_t lobbyTimeoutMs_;
  std::int64_t botWaitMs_;
};

}  // namespace glimbo::service

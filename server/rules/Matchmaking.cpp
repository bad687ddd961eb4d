#include "server/rules/Matchmaking.h"

namespace glimbo::service {

LobbyPoll Matchmaking::Poll(const std::string& uid, const std::string& language, const LobbySearch& search,
                            std::int64_t nowMs) const {
  LobbyPoll poll;
  poll.uid = uid;
  poll.language = language;
  poll.autoMatch = search.autoMatch;
  poll.searching = search.searching;
  if (!poll.autoMatch) {
    poll.roomCode = search.roomCode;
    if (poll.roomCode.empty()) poll.searching = false;
  }
  poll.nowMs = nowMs;
  poll.activeSinceMs = nowMs - lobbyTimeoutMs_;
  if (poll.searching && poll.autoMatch && botWaitMs_ > 0) poll.botForQueuedByMs = nowMs - botWaitMs_;
  return poll;
}

bool Matchmaking::SameSearch(const LobbyEntry& entry, const LobbyPoll& poll) {
  return entry.searching == poll.searching && entry.language == poll.language && entry.autoMatch == poll.autoMatch &&
         entry.roomCode == poll.roomCode;
}

}  // namespace glimbo::service

#pragma once
// The lobby and its rooms in the SQL store: each player's search as last polled, and the
// pairing of searchers into new matches (a partner or a bot) by the rules of
// server/rules/Matchmaking.h. The pairing is decided in SQL, in the poll's own transaction, so
// that instances sharing the store never pair a player twice.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/store/SqlTransactions.h"
#include "server/store/Store.h"

namespace glimbo::service {

class SqlLobby {
 public:
  explicit SqlLobby(SqlTransactions& sql) : sql_(sql) {}

  // What Store's operations of the same names do.
  LobbyAnswer PollLobby(const LobbyPoll& poll, const MatchDraft& draft);
  std::optional<LobbyEntry> ReadLobbyEntry(const std::string& uid);
  std::int64_t LobbyPlayerCount(std::int64_t activeSinceMs);

  // Raises the lobby players' last-seen times to those heard, inside the caller's transaction.
  static void RaiseSeenTimes(SqlConnection& db, const std::unordered_map<std::string, std::int64_t>& polls);

  // A new match of two players, running from `nowMs`, inside the caller's transaction.
  struct NewMatch {
    std::string gid;
    std::string language;
    std::string answer;
    std::int64_t nowMs = 0;
    std::array<std::string, 2> uids;
    std::array<std::string, 2> nicknames;
    std::int64_t botPlayer = -1;  // the index of the bot, -1 for two people
    bool room = false;
  };
  static void StartMatch(SqlConnection& db, const NewMatch& match);

 private:
  SqlTransactions& sql_;
};

}  // namespace glimbo::service

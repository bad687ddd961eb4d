#pragma once
// The matches in the SQL store: a match's row with its guesses, the changes the referee
// makes to it, the bots' due turns, the poll times heard, the outages bridged, and the
// matches the sweep ends. Every change of a match tells the other instances (on PostgreSQL)
// once it commits.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/store/SqlTransactions.h"
#include "server/store/Store.h"

namespace glimbo::service {

class SqlMatches {
 public:
  explicit SqlMatches(SqlTransactions& sql) : sql_(sql) {}

  // What Store's operations of the same names do.
  std::optional<MatchRecord> ReadMatch(const std::string& gid);
  std::optional<MatchRecord> UpdateMatch(const std::string& gid, const std::function<bool(MatchRecord&)>& change);
  std::optional<PlayedBotTurn> PlayBotTurn(std::int64_t nowMs,
                                           const std::function<std::optional<std::int64_t>(MatchRecord&, int)>& play);
  void PostponeBotTurn(const std::string& gid, std::int64_t dueMs);
  std::optional<BridgedOutage> NoteHearing(const Hearing& hearing);
  std::vector<std::string> OverdueMatches(std::int64_t createdBeforeMs, std::int64_t silentBeforeMs);
  std::int64_t RunningMatchCount();
  std::int64_t MatchPlayerCount(std::int64_t activeSinceMs);

  // Raises the running matches' poll times to those heard, inside the caller's transaction.
  static void RaisePollTimes(SqlConnection& db, const std::vector<HeardMatchPolls>& polls);

 private:
  SqlTransactions& sql_;
};

}  // namespace glimbo::service

/*
 * Keeps each player's nickname and avatar in the users table and works out tallies and history
 * from the rows of finished matches at the time of each call. A player may sit in either seat of a
 * match, uid0 or uid1, so the queries cover both and turn the winner's seat number into that
 * player's own result.
 */
#include "server/store/SqlPlayers.h"

#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

// The query must select its counts in the order won, tied, lost, as seen by the player asked
// about.
Tally TallyFromRow(const SqlRow& row) {
  return Tally{static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2))};
}

}  // namespace

// An existing row is left as it is, so its creation time and names survive repeated calls.
void SqlPlayers::EnsureUser(const std::string& uid) {
  sql_.Run("INSERT INTO users (uid, created_ms) VALUES ($1, $2) ON CONFLICT (uid) DO NOTHING", {uid, NowMs()});
}

// An unknown player reads as an empty text.
std::string SqlPlayers::UserText(const std::string& uid, UserColumn column) {
  // The column name comes from this file, never from a request.
  const char* name = column == UserColumn::Nickname ? "nickname" : "avatar";
  const auto rows = sql_.Read(std::string("SELECT ") + name + " FROM users WHERE uid = $1", {uid});
  return rows.empty() ? std::string() : rows.front().Text(0);
}

void SqlPlayers::SetUserText(const std::string& uid, UserColumn column, const std::string& value) {
  const std::string name = column == UserColumn::Nickname ? "nickname" : "avatar";
  // A player without a row gets one here, so EnsureUser need not run first; on conflict created_ms
  // keeps its old value.
  sql_.Run("INSERT INTO users (uid, " + name + ", created_ms) VALUES ($1, $2, $3) ON CONFLICT (uid) DO UPDATE SET " +
               name + " = excluded." + name,
           {uid, value, NowMs()});
}

// With the opponent in seat 0, uid in seat 1 and winner 1, the first sum counts a win. An
// aggregate without GROUP BY returns one row even when no match fits, and COALESCE turns its NULL
// sums into 0, so front() is valid.
Tally SqlPlayers::VersusTally(const std::string& uid, const std::string& opponentUid) {
  const auto rows = sql_.Read(
      "SELECT COALESCE(SUM(CASE WHEN (uid0 = $1 AND winner = 0) OR (uid1 = $1 AND winner = 1) THEN 1 ELSE 0 END), 0), "
      "COALESCE(SUM(CASE WHEN winner = -1 THEN 1 ELSE 0 END), 0), "
      "COALESCE(SUM(CASE WHEN (uid0 = $2 AND winner = 0) OR (uid1 = $2 AND winner = 1) THEN 1 ELSE 0 END), 0) "
      "FROM matches WHERE status = 1 AND "
      "((uid0 = $1 AND uid1 = $2) OR (uid0 = $2 AND uid1 = $1))",
      {uid, opponentUid});
  return TallyFromRow(rows.front());
}

// The second half swaps the winner's meaning: for a player in seat 1, winner 0 is a loss.
Tally SqlPlayers::TotalTally(const std::string& uid) {
  const auto rows = sql_.Read(
      "SELECT COALESCE(SUM(won), 0), COALESCE(SUM(tied), 0), COALESCE(SUM(lost), 0) FROM ("
      "SELECT CASE WHEN winner = 0 THEN 1 ELSE 0 END AS won, CASE WHEN winner = -1 THEN 1 ELSE 0 END AS tied, "
      "CASE WHEN winner = 1 THEN 1 ELSE 0 END AS lost FROM matches WHERE uid0 = $1 AND status = 1 "
      "UNION ALL "
      "SELECT CASE WHEN winner = 1 THEN 1 ELSE 0 END, CASE WHEN winner = -1 THEN 1 ELSE 0 END, "
      "CASE WHEN winner = 0 THEN 1 ELSE 0 END FROM matches WHERE uid1 = $1 AND status = 1"
      ") AS sides",
      {uid});
  return TallyFromRow(rows.front());
}

// The result is 1 for a win, 0 for a tie and -1 for a loss. The limit applies after both seats are
// merged, and gid settles the order of matches created at the same moment.
std::vector<MatchHistoryEntry> SqlPlayers::LatestMatches(const std::string& uid, int limit) {
  const auto rows = sql_.Read(
      "SELECT opponent, result, created_ms FROM ("
      "SELECT nickname1 AS opponent, CASE WHEN winner = 0 THEN 1 WHEN winner = 1 THEN -1 ELSE 0 END AS result, "
      "created_ms, gid FROM matches WHERE uid0 = $1 AND status = 1 "
      "UNION ALL "
      "SELECT nickname0, CASE WHEN winner = 1 THEN 1 WHEN winner = 0 THEN -1 ELSE 0 END, created_ms, gid "
      "FROM matches WHERE uid1 = $1 AND status = 1"
      ") AS sides ORDER BY created_ms DESC, gid LIMIT $2",
      {uid, std::int64_t{limit}});
  std::vector<MatchHistoryEntry> entries;
  for (const auto& row : rows) {
    entries.push_back(MatchHistoryEntry{row.Text(0), static_cast<int>(row.Int(1)), row.Int(2)});
  }
  return entries;
}

}  // namespace glimbo::service
